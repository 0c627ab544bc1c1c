#pragma once

#include <cstdint>

#include "engine/Node.h"

namespace tavik {

class CFightCard;

/// Announces a passive skill over its card, leaves the skill's flag there and removes itself.
class CBuff : public Node {
public:
    /// A value of 0 shows no number.
    CBuff(std::uint16_t id, float wait, CFightCard* card, bool boss, std::uint32_t value);

    bool init() override;

    static bool raisesLife(std::uint16_t id);

private:
    void _initImage();
    void _playAnimation();
    void _pastFlag();
    void _playHpAnimation();
    void _playEnd() { removeFromParent(); }
    bool checkPictures() const;

    std::uint16_t m_id;
    float m_wait;
    std::uint32_t m_value;
    Weak<CFightCard> m_card;
    bool m_boss;
    Ref<Node> m_poppingGlow;
    Ref<Node> m_spreadingGlow;
    Ref<Node> m_name;
};

}  // namespace tavik
