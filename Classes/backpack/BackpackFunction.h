#pragma once

#include <string_view>

#include "core/ScreenArguments.h"
#include "engine/Layer.h"

namespace tavik {

class CCButton;
struct CARDDATA;

// The ring of actions around a backpack entry. A grey button still reacts: it says why it cannot act.
class CBackpackFunction : public Layer {
public:
    CBackpackFunction(Point centre, BackpackTab pack, int key) : m_centre(centre), m_pack(pack), m_key(key) {}

    bool init() override;
    void ccTouchEnded(const Touch& touch) override;

private:
    using Act = void (CBackpackFunction::*)();

    struct Choice {
        std::string_view captionKey;
        Act act = nullptr;
        // What a grey button says in place of acting.
        std::string refusal{};
        // The button's id: 0 where it acts, else the reason it does not.
        int code = 0;
        bool grey = !refusal.empty();
    };

    void disposeButton();
    void addChoice(Point offset, const Choice& choice, std::string_view picture = "ui/biggreen.png");
    void addSellChoice(bool inUse);
    void addCardChoices();
    void helperButton(const CARDDATA& card);
    void addEquipChoices();
    void addGoodsChoices();
    void addSkillChoices();
    void addFragmentChoices();

    void levelUpCard();
    void trainCard();
    void advanceCard();
    void raiseCardQuality();
    void helperFunction();
    void strengthenEquip();
    void advanceEquip();
    void upgradeSkill();
    void useGoods();
    void disposeGoodsUse();
    void compose();
    void sell();
    void removeoneself();

    Point m_centre;
    BackpackTab m_pack;
    int m_key;
};

}  // namespace tavik
