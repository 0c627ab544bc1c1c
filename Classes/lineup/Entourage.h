#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "core/ScreenArguments.h"
#include "engine/Layer.h"
#include "social/FriendCardData.h"

namespace tavik {

class CCButton;

// The line-up screen: the player's own cards or a visited player's, one at a time, with what each wears.
// An index counts the cards as `lineupOrder` does, or as the visited line-up lists them.
class CEntourage : public Layer {
public:
    static constexpr int kButtonPriority = 99;

    // The selected card. It outlives the screen, so that a growth screen comes back to the same card.
    static inline int m_iIdx = 0;

    explicit CEntourage(LineupMode mode, std::vector<FRIENDCARDDATA> visited = {});
    ~CEntourage() override;

    bool init() override;

    bool isOwn() const { return m_iMode == LineupMode::Own; }
    int cardCount() const;
    // How many places may hold a card.
    int openCount() const;
    // Null where there is none.
    const CARDDATA* cardAt(int index) const;
    std::string_view activeFatesAt(int index) const;
    // Null in a visited line-up; and the other way round.
    FORMATION_PLAYER* selectedPlace() const { return placeAt(m_iIdx); }
    const FRIENDCARDDATA* selectedVisitedCard() const { return visitedAt(m_iIdx); }
    // The selected card's place number (the leading role's when nothing is selected, else 0), or its index on a visit.
    int getIdxFromFormation() const;

    // Makes the tabs, the slots and the panel show this card.
    void showCard(int index);

private:
    static constexpr int kSkillSlots = 1 + kSkillsPerPlace;
    static constexpr int kSlotCount = kSkillSlots + kEquipsPerPlace;

    FORMATION_PLAYER* placeAt(int index) const;
    const FRIENDCARDDATA* visitedAt(int index) const;
    // What a card has in a slot; null for nothing.
    const SKILLDATA* skillAt(int index, int slot) const;
    const EQUIPDATA* equipAt(int index, int slot) const;

    void loadBaseUi();
    void loadButton();
    void _loadEquip();
    void breakGuide(int step);

    void intensifyOrAttribute();
    void chooseTab(bool intensify);
    void renewCardAttributeInfo();
    void renewAllCardEquip(int index);
    void renewAllCardInfo(int index);

    void _equipProcess(int slot);
    void _operationSkill(const FORMATION_PLAYER& own, int slot);
    void _operationEquip(const FORMATION_PLAYER& own, int slot);
    void _friendEquipShow(int slot);
    void exitLayer();

    LineupMode m_iMode;
    std::map<int, FORMATION_PLAYER*> m_mapFormation;
    std::vector<FRIENDCARDDATA> m_friendCards;
    bool m_bIntensify = false;  // the growth tab is chosen
    Ref<Node> m_pCardInfo;
    Ref<CCButton> m_homeButton;
    Ref<CCButton> m_formationButton;
    Ref<CCButton> m_pAttributeTab;
    Ref<CCButton> m_pIntensifyTab;
    std::array<Ref<CCButton>, kSlotCount> m_slots;
};

}  // namespace tavik
