// The activity dungeons: four tabs of five, each for one kind of spoil.
#include "server/Feature.h"
#include "server/services/Fights.h"

namespace tavik::server {
namespace {

// A dungeon's id is its tab x 100 + its place in the list, from 1.
constexpr int kFirstTab = 100;
// Also the length of each tab's spoils and of kNames, so all three change together.
constexpr int kDungeonsPerTab = 5;
// Counted in wins: a lost fight does not use one up.
constexpr int kTriesPerDay = 2;
constexpr int kStamina = 10;
// Also the step between the foes' levels, which run 7, 14, 21, 28, 35.
constexpr int kOpeningLevel = 7;
constexpr int kLateOpening = 18 * kHour;  // of each tab's last dungeon

struct Tab {
    std::string_view description;
    int scene;
    std::array<Item, kDungeonsPerTab> spoils;
};

// A tab's number is kFirstTab plus its position here, so moving one changes its dungeons' ids.
constexpr Tab kTabs[] = {
    {"Bandits have made off with a wagon of sweets. Bring it back.",
     11,
     {Item::goods(2002, 2), Item::goods(2003, 2), Item::goods(2004, 2), Item::goods(2005, 2), Item::goods(2006, 2)}},
    {"Something is sitting on a hoard of purses and keys.",
     12,
     {Item::goods(3601), Item::goods(3107, 2), Item::goods(3602), Item::goods(3108, 2), Item::goods(3109)}},
    {"A hero is held captive here, and will join whoever opens the cage.",
     13,
     {Item::card(2212), Item::card(3222), Item::card(4222), Item::card(2223), Item::card(3243)}},
    {"The guardians of the quarry keep what heroes need for promotion.",
     14,
     {Item::goods(1000, 3), Item::goods(1004, 3), Item::goods(1016, 2), Item::goods(1008, 3), Item::goods(1012, 2)}},
};
// The levels shown are those that challenge gives the foes, and have to be kept in step with it.
constexpr std::string_view kNames[kDungeonsPerTab] = {"Easy: Lv 7", "Fair: Lv 14", "Hard: Lv 21", "Grim: Lv 28",
                                                      "Dire: Lv 35"};

// Worked out from a tab and an index from 0, never stored. Tab 101 with index 2 is dungeon 10103.
struct Dungeon {
    int tab;
    int index;

    int id() const { return tab * 100 + index + 1; }
    const Tab& kind() const { return kTabs[tab - kFirstTab]; }
    const Item& spoil() const { return kind().spoils.at(index); }
    // Tab 101 with index 2 gives 7001 + 200 + 1 = 7202. The remainder makes the fourth tab share
    // the first one's leaders.
    int leader() const { return 7001 + 100 * index + (tab - kFirstTab) % 3; }
    int coins() const { return 1000 * (index + 1); }
    int exp() const { return 120 * (index + 1); }
    bool closed() const { return index == kDungeonsPerTab - 1 && secondOfDay() < kLateOpening; }
    // Minutes until it opens or, once open, until the day ends: 30 at half past five for a late
    // dungeon, 240 at eight in the evening.
    int minutesLeft() const { return ((closed() ? kLateOpening : kDay) - secondOfDay()) / kMinute; }
};

struct Activities {
    static constexpr auto kName = "activities";
    std::map<int, int> tries;  // today's wins, by dungeon

    void fields(Fields& f) { f("tries", tries); }
};

// Takes the number unsigned, as it comes from the request, so it can be checked before it is
// narrowed to an int.
bool isTab(std::uint32_t tab) {
    return tab >= kFirstTab && tab < kFirstTab + std::size(kTabs);
}

void listDungeons(Call& call) {
    const std::uint32_t tab = call.in.u32();
    require(isTab(tab), "There is no such list.");
    CPackage& out = call.reply(Reply::ActivityDungeons);
    for (int index = 0; index < kDungeonsPerTab; ++index) {
        const Dungeon dungeon{static_cast<int>(tab), index};
        // Asking for a dungeon not yet won today adds an entry of 0 to the map.
        out.u32(dungeon.id()).u8(call.role().state<Activities>().tries[dungeon.id()]);
        out.u8(dungeon.closed()).u32(dungeon.minutesLeft());
        out.text(kNames[index], kTitleWidth).text(cardRow(dungeon.leader()).iconName, kIconWidth);
        out.u8(index / 2).u16(0).u8(kStamina).u8(kTriesPerDay).u32(dungeon.coins()).u32(dungeon.exp());
        out.u8(dungeon.spoil().kind).u16(dungeon.spoil().id).text(dungeon.kind().description, kLongTextWidth);
    }
    // An id of 0 closes the list, as no dungeon has it.
    out.u32(0).u8(0);
}

// Stage fights share this request, and only ids of a known tab with a place from 1 to 5 are taken:
// 10105 is, 10106 is not.
bool namesDungeon(Session& /*session*/, CPackage& request) {
    const std::uint32_t id = request.u32();
    return isTab(id / 100) && id % 100 >= 1 && id % 100 <= kDungeonsPerTab;
}

// namesDungeon has already passed the id, so it splits into a valid tab and index. The stamina
// goes last, after the checks that can refuse the fight.
void challenge(Call& call) {
    const int id = static_cast<int>(call.in.u32());
    const Dungeon dungeon{id / 100, id % 100 - 1};
    Role& role = call.role();
    require(role.level >= kOpeningLevel && !dungeon.closed(), "That dungeon is closed.");
    require(role.state<Activities>().tries[id] < kTriesPerDay, "No attempts are left today.");
    spendStamina(role, kStamina);

    // The count runs 3, 4, 5, 6, 6 from the easiest dungeon to the hardest.
    const Foes foes{.leader = dungeon.leader(),
                    .level = kOpeningLevel * (dungeon.index + 1),
                    .count = std::min(3 + dungeon.index, 6)};
    const FightSetup setup{.type = FightType::Activity,
                           .id = static_cast<std::uint32_t>(id),
                           .scene = dungeon.kind().scene,
                           .own = teamOf(role),
                           .enemy = teamOf(foes)};
    // The dungeon is captured by value, so the callback does not depend on this call's locals.
    // Only the count and the event hang on a win here; the spoils are returned either way.
    startFight(call, setup, [dungeon](Role& player, const FightReport& report) {
        if (report.won) {
            ++player.state<Activities>().tries[dungeon.id()];
            announce(player, {EventKind::ActivityWon, dungeon.id()});
        }
        return Spoils{.coins = dungeon.coins(), .exp = dungeon.exp(), .items = {dungeon.spoil()}};
    });
}

const Feature kActivityDungeons([](Registry& on) {
    on.request(Request::ActivityDungeons, "u32", listDungeons);
    on.requestIf(Request::StageFight, "u32", namesDungeon, challenge);
    on.newDay([](Role& role) { role.state<Activities>().tries.clear(); });
});

}  // namespace
}  // namespace tavik::server
