#pragma once

#include "core/ScreenArguments.h"
#include "data/Kinds.h"
#include "engine/Layer.h"

namespace tavik {

class CAttribute;
class CCButton;
class CIntro;

// Where a card of the line-up wears an item.
enum class ItemSlot { BaseSkill, FirstSkill, SecondSkill, Weapon, Clothing, MagicItem };

constexpr ItemSlot slotOfEquip(int equipId) {
    return static_cast<ItemSlot>(static_cast<int>(ItemSlot::SecondSkill) + static_cast<int>(mainStatOf(equipId)));
}

// The popup about one skill or piece of equipment. Its opener hands over the item's values and then calls
// `selectLoadUi`; an item of the player's own also gets buttons, through `setEquopPlaceByCard`.
class CTipsInfoManage : public Layer {
public:
    static constexpr int kPriority = -30;
    // In place of a stage, for skills.
    static constexpr int kNoStage = -1;

    // `hidden` is invisible until the popup is closed.
    CTipsInfoManage(TipsKind kind, TipsItem item, int key, Node* hidden);

    bool init() override;

    // Equipment with a main value of 0 shows that of its table.
    void getExternalInfo(int mainValue, int id, int level, int stage, int setId);
    // Takes the values of the piece under that key of the backpack.
    void twoAttribute(int key);
    CAttribute* getAttribteModule() const { return m_attributes; }
    // Fills the pages. Equipment of the own line-up needs `setCardOnFormation` first.
    void selectLoadUi();

    void setEquopPlaceByCard(ItemSlot slot);
    // The place of the wearer, 1 to 6.
    void setCardOnFormation(int place) { m_wearerPlace = place; }
    void setBackpackIdx(int key) { m_key = key; }
    // An item that nobody wears can be neither taken off nor replaced.
    void renewButton(bool unworn = false);
    void exit();

    // The pickers for a slot of the card that the line-up screen shows, or a prompt when they would be empty.
    static void openEquipPackage(Stat stat, Node* hidden = nullptr);
    static void openSkillPackage(ItemSlot slot, Node* hidden = nullptr);

private:
    void getAttributeNumber();
    int visitedSetRows() const;
    bool inSkillSlot() const { return m_slot <= ItemSlot::SecondSkill; }
    void functionButtonModule();
    void advance() const;
    void strengthen() const;
    void unequip() const;
    void replace();
    void breakGuide() const;

    TipsKind m_kind;
    TipsItem m_item;
    int m_key;
    Weak<Node> m_hidden;
    int m_id = 0;
    int m_level = 0;
    int m_stage = 0;
    int m_setId = 0;
    int m_mainValue = 0;
    ItemSlot m_slot = ItemSlot::BaseSkill;
    int m_wearerPlace = 0;

    Ref<CIntro> m_intro;
    Ref<CAttribute> m_attributes;
    Ref<CCButton> m_advance;
    Ref<CCButton> m_strengthen;
    Ref<CCButton> m_unequip;
    Ref<CCButton> m_replace;
};

}  // namespace tavik
