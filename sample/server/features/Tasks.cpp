// The main tasks, each claimed once, and the daily ones, taken one at a time.
#include "data/TaskAllData.h"
#include "server/Feature.h"

namespace tavik::server {
namespace {

// Counts what a role does towards fixed goals and pays out coins, experience and prestige when a
// goal is claimed. Main tasks all count from the start, side by side, and leave the list once
// claimed. Daily tasks are dealt at random when first listed, and one has to be taken before
// anything counts towards it. Events feed both kinds through one counting function, and claiming
// is a separate request that checks the stored state again. A new day throws away the dealt tasks
// and the day's counters but keeps everything about the main ones.
struct Goal {
    int id;
    std::string_view title;
    EventKind event;
    int target;
    // Each unit is worth 500 coins, 10 experience and 2 prestige.
    int worth;
};

// The tutorial ends by claiming the first.
constexpr Goal kMainTasks[] = {
    {1, "Win your first fight", EventKind::StageWon, 1, 2},
    {2, "Recruit 3 heroes", EventKind::CardDrawn, 3, 3},
    {3, "Strengthen gear 3 times", EventKind::EquipStrengthened, 3, 3},
    {4, "Reach level 10", EventKind::LevelReached, 10, 8},
    {5, "Win 15 stage fights", EventKind::StageWon, 15, 10},
    {6, "Promote a hero", EventKind::CardQualityRaised, 1, 10},
    {7, "Make a friend", EventKind::FriendAdded, 1, 6},
    {8, "Harvest the pavilion tree", EventKind::TreeHarvested, 1, 8},
    {9, "Fight 5 arena duels", EventKind::ArenaFought, 5, 14},
    {10, "Climb 10 tower floors", EventKind::TowerFloorWon, 10, 20},
    {11, "Reach level 20", EventKind::LevelReached, 20, 30},
    {12, "Win 5 elite fights", EventKind::EliteStageWon, 5, 30},
    {13, "Clear a team dungeon", EventKind::TeamDungeonWon, 1, 30},
    {14, "Reach level 50", EventKind::LevelReached, 50, 100},
};

constexpr Goal kDailyTasks[] = {
    {101, "Win 3 fights", EventKind::StageWon, 3, 3},     {102, "Recruit a hero", EventKind::CardDrawn, 1, 2},
    {103, "Level a hero", EventKind::CardLevelled, 1, 2}, {104, "Forge gear", EventKind::EquipStrengthened, 1, 2},
    {105, "Use 2 items", EventKind::GoodsUsed, 2, 2},     {106, "Buy an item", EventKind::ItemBought, 1, 2},
    {107, "Say hello", EventKind::ChatSent, 1, 1},        {108, "Win 6 fights", EventKind::StageWon, 6, 5},
};

// kDailyTasks must have at least this many entries, or deal would never find enough different ones
// and would loop forever.
constexpr std::size_t kOffered = 5;
constexpr int kDailyLimit = 5;
constexpr int kFreeRefreshes = 2;
constexpr int kRefreshCost = 10;
constexpr int kFullStarCost = 20;
constexpr int kFinishCost = 15;

enum class TaskList : std::uint8_t { Main = 1, Daily = 2 };

// Goes from NotTaken through Running and Claimable to Finished. Giving up leads from Running back
// to NotTaken, and paying to finish skips the counting.
struct DailyTask {
    int stars = 1;
    DailyState state = DailyState::NotTaken;
    int progress = 0;

    bool isCurrent() const { return state == DailyState::Running || state == DailyState::Claimable; }
    void fields(Fields& f) { f("stars", stars)("state", state)("progress", progress); }
};

// The maps are by task id.
struct Tasks {
    static constexpr auto kName = "tasks";
    // Only for main tasks; a daily task carries its own progress, which goes when it is dealt
    // away.
    std::map<int, int> progress;
    // Holds the day of the claim, but the checks here only ask whether the id is present.
    std::map<int, int> claimed;
    std::map<int, DailyTask> daily;
    int doneToday = 0;
    // Counts the free refreshes alone, so it stops at kFreeRefreshes.
    int refreshes = 0;

    bool hasCurrent() const {
        return std::ranges::any_of(daily, [](const auto& entry) { return entry.second.isCurrent(); });
    }
    void fields(Fields& f) {
        f("progress", progress)("claimed", claimed)("daily", daily)("doneToday", doneToday)("refreshes", refreshes);
    }
};

const Goal& goalOf(std::span<const Goal> goals, int id) {
    const auto found = std::ranges::find(goals, id, &Goal::id);
    require(found != goals.end(), "There is no such task.");
    return *found;
}

// A worth of 3 gives 1500 coins, 30 experience and 6 prestige. writeRewards sends the bare counts
// without their kinds, so the order here is part of the messages.
std::vector<Item> rewardsOf(int worth) {
    return {Item::coins(500 * worth), Item::experience(10 * worth), Item::prestige(2 * worth)};
}

void writeRewards(CPackage& out, int worth) {
    for (const Item& item : rewardsOf(worth)) {
        out.u32(item.count);
    }
}

int progressOf(const Role& role, const Goal& goal) {
    const auto& counted = role.state<Tasks>().progress;
    // A main task without an entry has not been counted yet. The role is const here, so the entry
    // cannot be made on the way.
    const int count = counted.contains(goal.id) ? counted.at(goal.id) : 0;
    // Level goals look at the role itself rather than at counted events, so a role of level 25 has
    // 20 of 20 for task 11. The cap at the target is what lets isClaimable compare for equality.
    return std::min(goal.event == EventKind::LevelReached ? role.level : count, goal.target);
}

bool isClaimable(const Role& role, const Goal& goal) {
    return progressOf(role, goal) == goal.target && !role.state<Tasks>().claimed.contains(goal.id);
}

void listMainTasks(Call& call) {
    const Role& role = call.role();
    CPackage& out = call.reply(Reply::MainTasks);
    for (const Goal& goal : kMainTasks) {
        if (!role.state<Tasks>().claimed.contains(goal.id)) {
            out.u16(goal.id).text(goal.title, kTitleWidth).u8(isClaimable(role, goal));
            writeRewards(out.u32(progressOf(role, goal)).u32(goal.target), goal.worth);
        }
    }
    out.u16(0);
}

void writeDailyTask(CPackage& out, int id, const DailyTask& task) {
    const Goal& goal = goalOf(kDailyTasks, id);
    out.u16(id).text(goal.title, kTitleWidth).u8(task.stars).u8(task.state).u8(task.progress).u8(goal.target);
    writeRewards(out, goal.worth * task.stars);
}

void deal(Tasks& tasks) {
    tasks.daily.clear();
    // The size of the map is tested, not the number of draws: drawing the same task twice only
    // rolls its stars again, and the loop goes on until five different ones are there.
    while (tasks.daily.size() < kOffered) {
        const Goal& goal = kDailyTasks[randomInt(0, static_cast<int>(std::size(kDailyTasks)) - 1)];
        tasks.daily[goal.id].stars = randomInt(1, kMostTaskStars);
    }
}

void listDailyTasks(Call& call) {
    Tasks& tasks = call.role().state<Tasks>();
    // Happens on a role's first look and after each new day, which leaves the map empty.
    if (tasks.daily.empty()) {
        deal(tasks);
    }
    CPackage& out = call.reply(Reply::DailyTasks);
    out.u8(tasks.doneToday).u8(kDailyLimit).u8(tasks.refreshes).u8(kFreeRefreshes);
    out.u16(kRefreshCost).u16(kFullStarCost).u16(kFinishCost);
    for (const auto& [id, task] : tasks.daily) {
        writeDailyTask(out, id, task);
    }
    out.u16(0);
}

void refreshDailyTasks(Call& call) {
    Tasks& tasks = call.role().state<Tasks>();
    // Dealing clears the map, so a task that is running or waits to be claimed would be lost with
    // its reward.
    require(!tasks.hasCurrent() && tasks.doneToday < kDailyLimit, "The tasks cannot be refreshed now.");
    // The first two refreshes of a day are free, and from the third on each costs 10 premium.
    if (tasks.refreshes < kFreeRefreshes) {
        ++tasks.refreshes;
    } else {
        spendPremium(call.role(), kRefreshCost);
    }
    deal(tasks);
    listDailyTasks(call);
}

DailyTask& offeredTask(Role& role, int id) {
    auto& daily = role.state<Tasks>().daily;
    // The test for presence has to come first, since daily[id] would otherwise add a task that was
    // never dealt. The reference returned holds until the next deal.
    require(daily.contains(id) && daily[id].state != DailyState::Finished, "That task is not on offer.");
    return daily[id];
}

void changeTask(Call& call) {
    const int id = call.in.u16();
    const auto change = call.in.read<DailyChange>();
    Role& role = call.role();
    DailyTask& task = offeredTask(role, id);
    require(role.state<Tasks>().doneToday < kDailyLimit, "That is enough for today.");
    if (change == DailyChange::Take) {
        // A task that is done but not yet claimed counts as current as well, so its reward has to
        // be fetched before the next one is taken.
        require(!role.state<Tasks>().hasCurrent(), "Finish your current task first.");
        task.state = DailyState::Running;
    } else if (change == DailyChange::FullStars) {
        require(task.stars < kMostTaskStars, "It has all its stars.");
        spendPremium(role, kFullStarCost);
        task.stars = kMostTaskStars;
    } else if (change == DailyChange::FinishNow) {
        require(task.state == DailyState::Running, "That task is not running.");
        spendPremium(role, kFinishCost);
        // Progress is set to the target too, so that the client shows a full count; the stars stay
        // as they were.
        task = {task.stars, DailyState::Claimable, goalOf(kDailyTasks, id).target};
    } else {
        // Any value of change that is not handled above ends here and is refused, not only a
        // misplaced GiveUp.
        require(change == DailyChange::GiveUp && task.state == DailyState::Running, "That task is not running.");
        // State and progress fall back to their defaults, so a task taken again starts from
        // nothing but keeps its stars.
        task = {.stars = task.stars};
    }
    writeDailyTask(call.reply(Reply::TaskChanged).u8(change), id, task);
}

void claimTask(Call& call) {
    const int id = call.in.u16();
    Role& role = call.role();
    Tasks& tasks = role.state<Tasks>();
    if (call.in.read<TaskList>() == TaskList::Main) {
        const Goal& goal = goalOf(kMainTasks, id);
        require(isClaimable(role, goal), "That task is not done.");
        // The entry is what keeps the task from being claimed twice and takes it off the list.
        tasks.claimed[id] = today();
        return reward(call, GainSource::MainTask, rewardsOf(goal.worth));
    }
    DailyTask& task = offeredTask(role, id);
    require(task.state == DailyState::Claimable, "That task is not done.");
    task.state = DailyState::Finished;
    // The daily limit counts claims, not tasks taken, so giving a task up costs none of the five.
    ++tasks.doneToday;
    // The stars multiply the worth: task 108 with 2 stars is worth 5 * 2 = 10, that is 5000 coins,
    // 100 experience and 20 prestige.
    reward(call, GainSource::DailyTask, rewardsOf(goalOf(kDailyTasks, id).worth * task.stars));
}

void count(Role& role, const Event& event) {
    Tasks& tasks = role.state<Tasks>();
    for (const Goal& goal : kMainTasks) {
        if (goal.event == event.kind) {
            // All main tasks for this kind of event move together: one win counts for tasks 1 and
            // 5 alike. The stored number never passes the target, however large the event's count.
            tasks.progress[goal.id] = std::min(tasks.progress[goal.id] + event.count, goal.target);
        }
    }
    for (auto& [id, task] : tasks.daily) {
        // Only a running task counts, so fights won before it was taken bring nothing, and a
        // claimable one is not touched again.
        if (const Goal& goal = goalOf(kDailyTasks, id); goal.event == event.kind && task.state == DailyState::Running) {
            task.progress = std::min(task.progress + event.count, goal.target);
            task.state = task.progress == goal.target ? DailyState::Claimable : DailyState::Running;
        }
    }
}

// 1 for a main task that waits to be claimed, 2 for a daily one.
void showBadge(const Role& role, Summary& summary) {
    const auto isReady = [](const auto& entry) { return entry.second.state == DailyState::Claimable; };
    const bool main = std::ranges::any_of(kMainTasks, [&](const Goal& goal) { return isClaimable(role, goal); });
    // A daily task goes before a main one when both are waiting; without a daily one, the bool
    // turns into 1 or 0.
    summary.badge(Badge::Tasks) = std::ranges::any_of(role.state<Tasks>().daily, isReady) ? 2 : main;
}

void startDay(Role& role) {
    Tasks& tasks = role.state<Tasks>();
    // Whatever is not named here starts the day at its default, so a new field that has to outlast
    // the day must be added to this list. A daily reward not claimed by then is gone.
    tasks = {.progress = tasks.progress, .claimed = tasks.claimed};
}

const Feature kTasks([](Registry& on) {
    on.request(Request::MainTasks, "", listMainTasks);
    on.request(Request::DailyTasks, "", listDailyTasks);
    on.request(Request::RefreshDailyTasks, "", refreshDailyTasks);
    on.request(Request::ChangeTask, "u16 u8", changeTask);
    on.request(Request::ClaimTask, "u16 u8", claimTask);
    on.event(count);
    on.summary(showBadge);
    on.newDay(startDay);
    // Calls count directly instead of announcing, so no other feature sees these wins. Twelve of
    // them complete task 1 and bring task 5 to 12 of 15.
    on.veteran([](Role& role) { count(role, {EventKind::StageWon, 0, 12}); });
});

}  // namespace
}  // namespace tavik::server
