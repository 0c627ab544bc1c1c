#pragma once

#include <vector>

#include "core/ScreenArguments.h"
#include "engine/Sprite.h"
#include "tables/EntourageXML.h"
#include "widgets/FlipFrameBase.h"

namespace tavik {

class CHelperData;
struct ACTIVATEHELPER;
struct CARDDATA;
struct CARDMAPXML;

// The popup in which one card's helpers are chosen. Links are made and undone in the backpack's records at once.
class CHelperUi : public CFlipFrameBase {
public:
    CHelperUi(int mainCardKey, HelperEntrance mode) : m_mainCardKey(mainCardKey), m_mode(mode) {}

    // False for a card that has no helper allotment.
    bool init() override;
    bool ccTouchBegan(const Touch& touch) override;
    void clearLayer() override;

    void renewAllUi(const CHelperData& data);

    // For the picker: the main card's key, the vocation to list, and the link to the card picked.
    int getMainCardIdx() const { return m_mainCardKey; }
    int getCardCode() const { return m_cardCode; }
    void relevanceMainCardAndAssistCard(int assistKey);

private:
    struct AttributeLabels {
        Ref<Label> value;
        Ref<Label> bonus;
    };

    struct Slot {
        int index = 0;
        HELPERALLOT allot{};
        const CARDMAPXML* card = nullptr;
        bool filled = false;
        Ref<Sprite> effectMark{};
        Ref<Label> effectName{};
        Ref<Label> effectBonus{};
        Ref<CCButton> button{};
        Ref<Label> name{};
        Ref<Label> state{};
        Ref<Label> percent{};
    };

    void loadBaseUi();
    void mainCardUi(const CARDDATA& card);
    void cardAttributeOnTableView(Node* cell);
    void effectUi();
    void allHelper();

    void renewCardAttribute(const CHelperData& data);
    static void renewEffectUi(const Slot& slot, bool active);
    // Null shows the slot empty.
    void renewHelperInfo(Slot& slot, const ACTIVATEHELPER* helper);
    void showHelper(Slot& slot, const ACTIVATEHELPER& helper) const;
    void showEmpty(Slot& slot) const;

    void changeHelper(const Slot& slot);
    void loadFunction(Point slotAt);
    void changOrDisboardVisible(bool visible);
    void unloadHelper();
    void openBackpack();

    int m_mainCardKey;
    HelperEntrance m_mode;
    int m_playerLevel = 0;
    int m_cardCode = 0;
    int m_selectedSlotCode = 0;  // of the slot whose two buttons show; 0 for none
    std::vector<Slot> m_slots;
    std::vector<AttributeLabels> m_attributeLabels;
    Ref<CCButton> m_changeButton;
    Ref<CCButton> m_unloadButton;
};

}  // namespace tavik
