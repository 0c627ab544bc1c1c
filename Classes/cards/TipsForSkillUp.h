#pragma once

#include "engine/Sprite.h"
#include "widgets/MsgLayer.h"

namespace tavik {

class CTipsForSkillUpDelegate {
public:
    virtual ~CTipsForSkillUpDelegate() = default;
    virtual void TipsForSkillUpDelegate(BTNSEL_TYPE_TAG choice) = 0;
};

// Asks whether to upgrade a skill. No screen opens it, and no skill reaches it: its values are placeholders.
class CTipsForSkillUp : public Layer, public Single<CTipsForSkillUp> {
public:
    // Opens the popup, or gives the open one another delegate.
    static CTipsForSkillUp* instance(CTipsForSkillUpDelegate* delegate);
    // Null without a parent.
    static Sprite* createAniForPlusSymbol(Node* parent, Point position);

    bool init() override;
    CTipsForSkillUpDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(CTipsForSkillUpDelegate* delegate) { m_delegate = delegate; }

private:
    void loadStaticUI();
    void addChoice(BTNSEL_TYPE_TAG choice, const ButtonLook& look, std::string_view captionKey, float x);
    void btnCallBack(BTNSEL_TYPE_TAG choice);

    CTipsForSkillUpDelegate* m_delegate = nullptr;
};

}  // namespace tavik
