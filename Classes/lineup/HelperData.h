#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "data/Kinds.h"

namespace tavik {

class CPackage;

struct SECONDARYATTRIBUTE {
    AttributeKind kind = AttributeKind::None;
    int value = 0;
    int bonus = 0;
};

struct ACTIVATEHELPER {
    int slotCode = 0;
    int cardKey = 0;
    std::uint8_t sharePercent = 0;
};

/// What the server says of one card's helpers, and which cards have changed while the helper popup was open.
class CHelperData {
public:
    /// Attack, defence and life, and what the helpers add to each.
    struct MainValues {
        std::array<std::uint32_t, 3> values{};
        std::array<std::uint32_t, 3> bonuses{};
    };

    void receiveData(CPackage& in);
    /// Asks again for the pending cards.
    void requestCardInfo();
    /// Redraws the changed cards in an open backpack. Then the scene lets go of this object.
    void renewCardBack() const;

    const MainValues& getHelperAttribute() const { return m_main; }
    const std::vector<SECONDARYATTRIBUTE>& attributes() const { return m_attributes; }
    const std::vector<ACTIVATEHELPER>& getActivateHelperList() const { return m_activateHelpers; }
    /// How many replies have been read.
    int getHandleNumber() const { return m_handleNumber; }

    /// The card whose helpers were last changed.
    void setOperationCardIdx(int key) { m_operatedCard = key; }
    /// A card whose backpack cell must be redrawn.
    void setHelperIdxUpdata(int key) { m_changedCards.insert(key); }
    /// A card that must be asked for again.
    void setCardIdxUpdata(int key) { m_pendingCards.insert(key); }

private:
    MainValues m_main;
    std::vector<SECONDARYATTRIBUTE> m_attributes;
    std::vector<ACTIVATEHELPER> m_activateHelpers;
    int m_handleNumber = 0;
    int m_operatedCard = 0;
    std::set<int> m_pendingCards;
    std::set<int> m_changedCards;
};

}  // namespace tavik
