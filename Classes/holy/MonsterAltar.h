#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "holy/HolyCarousel.h"

namespace tavik {

/// The five slots of the altar, one at a time.
class CMonsterAltar : public CHolyCarousel {
public:
    /// What the screen's children are looked up by; the bar and the text in the experience frame are its 1 and 2.
    enum class Tag {
        CurrentDot = 50,
        Name = 100,
        Level = 101,
        AltarLevel = 102,
        Counters = 103,
        Effect = 104,
        ExpFrame = 700,
        Shortcut = 800,
        ChangeButton = 801,
        ChangeCaption = 802
    };

    static CMonsterAltar* create() { return createNode<CMonsterAltar>(); }

    CMonsterAltar();

    bool init() override;
    void loadUi();

    /// The slots have changed.
    void upChangeUi();
    /// The last slot has been bought.
    void upEndAltar();

    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    void loadInfo();
    void loadButtons();

    void drawPage(Node* page, int index) override;
    void callHolyDataUp(bool turned) override;
    void renewOtherData();

    void changeHolyMonster();
    void altarEnd();
    void describeHolyMonsterData();
    void breakGuide();

    Ref<Progress> m_expBar;
    Ref<Label> m_exp;
    Ref<Label> m_altarLevel;
    Ref<Label> m_summoned;
    Ref<Label> m_name;
    Ref<Label> m_level;
    Ref<Label> m_effect;
    Ref<Label> m_changeCaption;
    Ref<Node> m_changeButton;
    Ref<Node> m_shortcut;
    Ref<Node> m_currentDot;
    bool m_guided = false;
};

}  // namespace tavik
