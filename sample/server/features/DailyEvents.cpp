// The peach feast, incense refining and the cornucopia.
#include "server/Feature.h"

namespace tavik::server {
namespace {

// Runs three daily attractions from one record per role: a feast that gives stamina, a furnace
// that yields a treasure after three refinings, and a bowl that turns premium currency into coins.
// Each has a request that shows its state and others that change it. The new-day handler puts the
// record back to its defaults, but keeps the furnace's progress and a treasure not yet claimed.
struct DailyEvents {
    static constexpr auto kName = "events";
    int feastClaimed = 0;  // the last period of today that was
    bool refinedToday = false;
    int refinings = 0;
    bool treasureWaits = false;
    int bowlUses = 0;

    void fields(Fields& f) {
        f("feastClaimed", feastClaimed)("refinedToday", refinedToday)("refinings", refinings);
        f("treasureWaits", treasureWaits)("bowlUses", bowlUses);
    }
};

constexpr int kFeastStamina = 30;
constexpr int kRefiningsPerTreasure = 3;
constexpr int kBowlUsesPerDay = 3;

// The two periods fill the day, so that the feast can be tried at any hour.
int feastPeriod() {
    constexpr int kEveningStarts = 17 * kHour;
    return secondOfDay() < kEveningStarts ? 1 : 2;
}

void showFeast(Call& call) {
    const bool claimed = call.role().state<DailyEvents>().feastClaimed == feastPeriod();
    call.reply(Reply::PeachFeast).u8(feastPeriod()).u8(!claimed).u8(claimed);
}

void claimFeast(Call& call) {
    Role& role = call.role();
    // The exchange stores the current period and returns the former one, so a refused second try
    // changes nothing. The default 0 matches neither period.
    require(std::exchange(role.state<DailyEvents>().feastClaimed, feastPeriod()) != feastPeriod(), "You have eaten.");
    addStamina(role, kFeastStamina);
    announce(role, {EventKind::FeastClaimed});
    call.reply(Reply::PeachFeastClaimed).u8(role.stamina).u8(role.energy);
}

void showIncense(Call& call) {
    const DailyEvents& events = call.role().state<DailyEvents>();
    call.reply(Reply::Incense).u8(events.refinedToday).u8(events.refinings).u8(kRefiningsPerTreasure);
}

void refine(Call& call) {
    DailyEvents& events = call.role().state<DailyEvents>();
    require(!std::exchange(events.refinedToday, true), "The furnace is already burning.");
    // Kept apart from the field because the reply needs it after the reset: 2 becomes 3, the
    // stored number drops to 0, and the player still reads 3 of 3.
    const int count = ++events.refinings;
    if (count >= kRefiningsPerTreasure) {
        events.refinings = 0;
        events.treasureWaits = true;
    }
    announce(call.role(), {EventKind::IncenseRefined});
    call.reply(Reply::IncenseRefined).u8(count).u8(kRefiningsPerTreasure).u8(events.treasureWaits);
}

void claimTreasure(Call& call) {
    require(std::exchange(call.role().state<DailyEvents>().treasureWaits, false), "The furnace is empty.");
    reward(call, GainSource::Incense, {Item::premium(50), Item::goods(2005), Item::goods(3101)});
}

// Doubles with each use of the day: 10, 20, then 40.
int bowlCost(int uses) {
    return 10 << uses;
}

// At level 10 the uses of one day give 8000, 16000 and 24000.
int bowlYield(const Role& role, int uses) {
    return (4000 + 400 * role.level) * (uses + 1);
}

void showBowl(Call& call) {
    const int uses = call.role().state<DailyEvents>().bowlUses;
    call.reply(Reply::Cornucopia).u16(bowlCost(uses)).u32(bowlYield(call.role(), uses)).u8(uses).u8(kBowlUsesPerDay);
}

void useBowl(Call& call) {
    Role& role = call.role();
    // Price and yield go by the number before this use; showBowl then reads the raised one and
    // quotes the next use.
    const int uses = role.state<DailyEvents>().bowlUses++;
    require(uses < kBowlUsesPerDay, "The bowl is empty for today.");
    spendPremium(role, bowlCost(uses));
    earn(role, ItemKind::Coins, bowlYield(role, uses));
    announce(role, {EventKind::CornucopiaUsed});
    showBowl(call);
}

const Feature kDailyEvents([](Registry& on) {
    on.request(Request::PeachFeast, "", showFeast);
    on.request(Request::ClaimPeachFeast, "", claimFeast);
    on.request(Request::Incense, "", showIncense);
    on.request(Request::RefineIncense, "", refine);
    on.request(Request::ClaimIncenseGoods, "", claimTreasure);
    on.request(Request::Cornucopia, "", showBowl);
    on.request(Request::UseCornucopia, "", useBowl);
    on.veteran([](Role& role) { role.state<DailyEvents>().refinings = kRefiningsPerTreasure - 1; });
    on.newDay([](Role& role) {
        DailyEvents& events = role.state<DailyEvents>();
        // The new record is built from the old one before it replaces it. A field not named here
        // starts each day from its default.
        events = {.refinings = events.refinings, .treasureWaits = events.treasureWaits};
    });
});

}  // namespace
}  // namespace tavik::server
