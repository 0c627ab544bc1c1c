#pragma once

#include <array>
#include <cstdint>

#include "core/ScreenArguments.h"
#include "data/Kinds.h"

namespace tavik {

class CPackage;

enum class AdvanceTarget { None, Card, Weapon, Clothing, MagicItem };

constexpr AdvanceTarget advanceTargetOf(int equipId) {
    return static_cast<AdvanceTarget>(equipId / 1000 + 1);
}

// The stage advance of a card or a piece of equipment, from its preview to its result.
class CAdvanceData {
public:
    static CAdvanceData* Get();

    // Whoever asks for a preview says first what it is about: the reply does not.
    void expect(AdvanceTarget type, GrowthEntrance entrance);
    AdvanceTarget getType() const { return m_type; }
    GrowthEntrance getEntrance() const { return m_entrance; }
    bool isCard() const { return m_type <= AdvanceTarget::Card; }

    // The gains: a card's attack, defence and life, or a piece's main and second value.
    const std::array<int, 3>& getAdditionData() const { return m_gains; }
    int getIdx() const { return m_advancedKey; }
    std::uint32_t getExpendMoney() const { return m_cost; }
    void setExpendIdx(int materialKey) { m_materialKey = materialKey; }

    void receiveAdvance(CPackage& in);
    void receiveCardStage(CPackage& in) const;
    void receiveEquipStage(CPackage& in) const;

private:
    AdvanceTarget m_type = AdvanceTarget::None;
    GrowthEntrance m_entrance = GrowthEntrance::None;
    std::array<int, 3> m_gains{};
    int m_advancedKey = 0;
    std::uint32_t m_cost = 0;
    int m_materialKey = 0;
};

}  // namespace tavik
