#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/RewardData.h"

namespace tavik {

class CPackage;

enum class ArenaType : std::uint8_t { Easy = 1, Normal, Hard };

/// The player's standing in the arena.
struct DEFIEROTHERDATA {
    ArenaType type{};  ///< Chosen by the screens, never by a reply.
    int rank = 0;
    std::uint32_t points = 0;
    int challengesLeft = 0;
    std::uint32_t refreshCost = 0;
};

struct DEFIERDATA {
    int level = 0;
    std::uint32_t playerId = 0;
    std::uint32_t power = 0;
    int portrait = 0;
    std::string name;
    bool challengeable = false;
};

struct EVERYDAYAWARD {
    int id = 0;
    std::string name;
    RewardState state{};
    std::uint32_t threshold = 0;
};

/// The award of the standings above `low`, up to `high`.
struct WEEKAWARD {
    int id = 0;
    std::string name;
    int boxPicture = 0;
    std::uint32_t low = 0;
    std::uint32_t high = 0;
};

struct DailyAwards {
    std::uint32_t reached = 0;
    int barPercent = 0;
    std::map<int, EVERYDAYAWARD> entries;
};

struct WeeklyAwards {
    std::uint32_t standing = 0;
    RewardState state{};
    std::uint32_t lastWeeksRank = 0;
    std::map<int, WEEKAWARD> entries;
};

/// What the server says of the arena. It lives from the town's button until the arena's home button.
class CDefierData {
public:
    // These also tell the arena's screen, if it is shown.
    void receiveDefierList(CPackage& in);
    void receiveBuyFightNumberUi(CPackage& in);
    void receiveBuyFightNumberRespond(CPackage& in);
    // The award window watches for these.
    void receiveEveryDayAwardData(CPackage& in);
    void receiveWeekAwardData(CPackage& in);

    void deleteDefierList() { m_challengers.clear(); }
    void deleteEveryDayAwardData() { m_daily.entries.clear(); }
    void deleteWeekAwardData() { m_weekly.entries.clear(); }

    DEFIEROTHERDATA& getDefierOtherData() { return m_standing; }
    const std::vector<DEFIERDATA>& getDefierAllData() const { return m_challengers; }
    const DailyAwards& getEveryDayAwardAllData() const { return m_daily; }
    const WeeklyAwards& getWeekAwardAllData() const { return m_weekly; }

private:
    DEFIEROTHERDATA m_standing;
    std::vector<DEFIERDATA> m_challengers;
    DailyAwards m_daily;
    WeeklyAwards m_weekly;
};

}  // namespace tavik
