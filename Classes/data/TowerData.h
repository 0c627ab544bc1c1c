#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/Kinds.h"

namespace tavik {

class CPackage;

struct TOWERMAINDATA {
    int firstStarFigure = 0;
    int secondStarFigure = 0;
    int floor = 0;
    int entriesUsed = 0;
    int entriesAllowed = 0;
    int climbing = 0;  ///< 1 during a climb, which may go on whatever the entries.
    // In percent
    int attackBonus = 0;
    int defenceBonus = 0;
    int lifeBonus = 0;
};

struct TowerOpponent {
    int shownValue = 0;
    int code = 0;  ///< What a challenge sends.
    std::string portrait;
};

/// The current floor.
struct TOWERCELLDATA {
    std::uint16_t stars = 0;  ///< What buffs are paid with.
    int secondStarFigure = 0;
    int thirdFigure = 0;
    int byteFigure = 0;
    int floor = 0;
    std::array<TowerOpponent, 3> opponents;
    // Steps to ask for before the opponents are shown
    bool continuePending = false;
    bool offerPending = false;
    bool awardPending = false;  ///< Asked for as mode 1.
};

struct TowerBuff {
    int kind = 0;
    int percent = 0;

    Stat stat() const { return kind >= 1 && kind <= 9 ? static_cast<Stat>((kind - 1) % 3 + 1) : Stat::None; }
};

struct TOWERBUFFDATA {
    int freeFlag = 0;  ///< 1 for a free choice, 0 for a paid one; a purchase sends it back.
    int spareFigure = 0;
    std::array<TowerBuff, 3> offers;
};

class CTowerData {
public:
    static CTowerData* Get();

    void copyPackage(CPackage& in);
    void copyTowerCellPackage(CPackage& in);
    void copyTowerBuffPackage(CPackage& in);
    /// A buff was bought: takes the new bonuses and pays the pending cost, once for each buy.
    void updateAddition(CPackage& in);
    void freeData(int /*block*/) {}

    TOWERMAINDATA& GetTowerMainData() { return m_main; }
    TOWERCELLDATA& GetTowerCellData() { return m_floor; }
    TOWERBUFFDATA& GetTowerBuffData() { return m_buffs; }

    /// The stars that the last buff bought costs. A buy whose offer is neither free nor paid keeps the last one.
    int pendingCost = 0;
    bool buyPending = false;     ///< A buff was asked for, and its confirmation has yet to pay for it.
    int challengedOpponent = 0;  ///< Its code.
    bool climbed = false;        ///< A fight was won, and the climb has yet to be shown.

private:
    CTowerData() = default;

    void copyBonuses(CPackage& in);

    TOWERMAINDATA m_main;
    TOWERCELLDATA m_floor;
    TOWERBUFFDATA m_buffs;
};

}  // namespace tavik
