#pragma once

#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace tavik {

class CCButton;
class CFightCardManager;
struct TEAMDATA;

/// An own card's portrait and rage bar under the battlefield. A tap at full rage orders its rage skill.
class CFightCardIcon : public Layer {
public:
    static constexpr float kRestingScale = 0.9f;

    /// Null when one of its pictures is missing.
    static CFightCardIcon* Create(const TEAMDATA& card, CFightCardManager* director);

    void resetPower(float percent);
    void resetIconColor(bool alive);
    void setDisableClick(bool disable);

private:
    bool build(const TEAMDATA& card);
    void startGlow();
    void stopGlow();
    void _btnClick();

    int m_slot = 0;
    bool m_casting = false;  ///< The skill has been ordered, and the rage is not yet spent.
    Weak<CFightCardManager> m_director;
    Ref<Sprite> m_picture;
    Ref<Sprite> m_greyPicture;
    Ref<Progress> m_powerBar;
    Ref<CCButton> m_button;
    Ref<Sprite> m_fullGlow;
    Ref<Node> m_flash;
};

}  // namespace tavik
