#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavik {

class CPackage;

struct CHIPDATA {
    int goodsId = 0;
    int count = 0;
    std::string iconFile{};  ///< Without its folder.
};

struct HOLYMONSTERDATA {
    bool ready = false;  ///< The countdown is over, and its result can be collected.
    int countdown = 0;
    int monsterId = 0;
    int level = 0;  ///< 0 until it is composed.
    int exp = 0;
    int nextExp = 0;
    std::vector<CHIPDATA> chips{};

    bool lacksChip() const;
};

struct ALTARDATA {
    bool open = false;
    int monsterId = 0;  ///< 0 when the slot is empty.
    int level = 0;
    int exp = 0;
    int nextExp = 0;
};

/// Two figures that a screen shows as "count/limit". What they count is up to the server.
struct HolyCounter {
    int count = 0;
    int limit = 0;
};

struct ONLYDATA {
    int altarLevel = 0;
    HolyCounter summoned;
    std::uint32_t truceSeconds = 0;
    HolyCounter composed;
};

/// The last plunder, for the screens that follow its fight.
struct LOOTCHIPBACK {
    int chipId = 0;
    std::uint32_t playerId = 0;
    int monsterIndex = 0;
};

/// All that the server tells about the holy monsters and the altar. A reply replaces its list whole, so a screen
/// keeps an index and never a record.
class CCReceiveHolyMonsterAllData {
public:
    static CCReceiveHolyMonsterAllData* Get();

    std::vector<HOLYMONSTERDATA>& getAllMonsterData() { return m_monsters; }
    std::vector<ALTARDATA>& getAltarData() { return m_slots; }
    ONLYDATA& getOnlyData() { return m_header; }
    LOOTCHIPBACK& getLootChipBack() { return m_lastPlunder; }

    /// Null outside the list.
    HOLYMONSTERDATA* monsterAt(int index);
    /// A closed, empty slot outside the list.
    ALTARDATA slotAt(int index) const;

    void receiveHolyMonsterData(CPackage& in);
    void receiveAltarData(CPackage& in);
    void receiveUpHolyTime(CPackage& in);
    void receiveNotFightTime(CPackage& in);

    void releaseHolyMonsterSpace() { m_monsters.clear(); }
    void releaseAltarSpace() { m_slots.clear(); }

    /// Lets one second pass.
    void renewHolyAllTime();
    /// Counts the chip of the last plunder as won.
    void addPlunderedChip();

private:
    std::vector<HOLYMONSTERDATA> m_monsters;
    std::vector<ALTARDATA> m_slots;
    ONLYDATA m_header;
    LOOTCHIPBACK m_lastPlunder;
};

inline CCReceiveHolyMonsterAllData& holyData() {
    return *CCReceiveHolyMonsterAllData::Get();
}

}  // namespace tavik
