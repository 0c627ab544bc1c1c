#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace tavik {

class CPackage;

/// What both kinds of task have.
struct TaskRecord {
    int id = 0;
    std::string icon;
    std::string title;
    std::uint32_t progress = 0;
    std::uint32_t target = 0;
    std::uint32_t coins = 0;
    std::uint32_t exp = 0;
    std::uint32_t prestige = 0;
};

struct MAINTASK : TaskRecord {
    bool claimable = false;
};

enum class DailyState : std::uint8_t { NotTaken, Running, Claimable, Finished };
enum class DailyChange : std::uint8_t { FullStars = 1, FinishNow, GiveUp, Take };
inline constexpr int kMostTaskStars = 3;

struct EVERYMASK : TaskRecord {
    int stars = 0;
    DailyState state = DailyState::NotTaken;
};

/// The daily tasks' header. Costs are in premium currency.
struct EVERYMASKOTHERE {
    int currentTask = 0;  ///< 0 for none.
    int doneToday = 0;
    int dailyLimit = 0;
    int freeRefreshesUsed = 0;
    int freeRefreshes = 0;
    int refreshCost = 0;
    int fullStarCost = 0;
    int finishCost = 0;

    bool limitReached() const { return doneToday >= dailyLimit; }
};

/// The task screen's lists. Each reply also redraws that screen, if it is shown.
class CTaskAllData {
public:
    void receiveMainTask(CPackage& in);
    void receiveEveryDataTask(CPackage& in);
    void receiveRenewData(CPackage& in);

    void delteMainTaskData() { m_main.clear(); }
    void delteEveryDataTaskData() { m_daily.clear(); }

    std::map<int, MAINTASK>& getMainTaskMap() { return m_main; }
    std::map<int, EVERYMASK>& getEveryDataMaskMap() { return m_daily; }
    EVERYMASKOTHERE& getEveryDayOtherMask() { return m_header; }

private:
    std::map<int, MAINTASK> m_main;
    std::map<int, EVERYMASK> m_daily;
    EVERYMASKOTHERE m_header;
};

}  // namespace tavik
