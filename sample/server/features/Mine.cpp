// The mine's pits.
#include "pvp/OreData.h"
#include "server/Feature.h"
#include "server/features/MineLevel.h"

namespace tavik::server {
namespace {

// Runs the pits: a player starts an ore in a free pit, waits for its mining time and collects
// coins for it. Only busy pits are stored, with their ore and the time they are ready, so a number
// missing from the map is an empty pit. startMining adds the entry and collect removes it. The
// yield follows the mine's level at the moment of collecting, because the pit does not record it.
constexpr int kFinalPitPrice = 200;
// By ore, from the first id.
constexpr int kMiningTimes[] = {kMinute, 10 * kMinute, 30 * kMinute, kHour, 4 * kHour, 8 * kHour};

struct Pit {
    int oreId = 0;
    Time readyAt = 0;

    void fields(Fields& f) { f("oreId", oreId)("readyAt", readyAt); }
};

struct Mine {
    static constexpr auto kName = "mine";
    std::map<int, Pit> busy;  // by number
    bool finalPitBought = false;

    void fields(Fields& f) { f("busy", busy)("finalPitBought", finalPitBought); }
};

// The ids run without a gap, one for each mining time, so the table's length sets the last valid
// id.
bool isOre(int oreId) {
    return oreId >= kFirstOreId && oreId < kFirstOreId + std::ssize(kMiningTimes);
}

// Checks the id before it indexes the table. startMining relies on this for the ore that the
// client names.
int miningTime(int oreId) {
    require(isOre(oreId), "There is no such ore.");
    return kMiningTimes[oreId - kFirstOreId];
}

// Quick ores pay a little better by the hour.
int incomeOf(const Role& role, int oreId) {
    constexpr int kBonus = 50;
    // At mine level 1 the output is 600 an hour, so ten minutes bring 50 + 100 = 150 coins and
    // eight hours 50 + 4800 = 4850.
    return kBonus + mineOutputPerHour(role.state<MineLevel>().level) * miningTime(oreId) / kHour;
}

bool isOpen(const Role& role, int pit) {
    // The final pit depends on the purchase alone, the others on the mine's level alone.
    return pit == kFinalPit ? role.state<Mine>().finalPitBought : role.state<MineLevel>().level >= mineLevelForPit(pit);
}

void showMine(Call& call) {
    const Role& role = call.role();
    const auto& busy = role.state<Mine>().busy;
    CPackage& out = call.reply(Reply::Mine).u8(role.state<MineLevel>().level);
    for (int number = 1; number <= kPitCount; ++number) {
        const Pit pit = busy.contains(number) ? busy.at(number) : Pit{};
        out.u8(number).u8(isOpen(role, number)).u16(pit.oreId).u32(secondsUntil(pit.readyAt));
    }
    out.u8(0);
    for (int oreId = kFirstOreId; isOre(oreId); ++oreId) {
        out.u16(oreId)
            .text("ore" + std::to_string(oreId) + ".png", kIconWidth)
            .u32(miningTime(oreId))
            .u32(incomeOf(role, oreId));
    }
    out.u16(0);
}

// The request names no pit: like the client, this takes the lowest that is open and empty.
void startMining(Call& call) {
    const int oreId = call.in.u16();
    auto& busy = call.role().state<Mine>().busy;
    for (int number = 1; number <= kPitCount; ++number) {
        if (isOpen(call.role(), number) && !busy.contains(number)) {
            busy[number] = {oreId, now() + miningTime(oreId)};
            call.reply(Reply::MiningStarted).u8(number).u32(miningTime(oreId));
            return;
        }
    }
    refuse("Every pit is busy.");
}

void collect(Call& call) {
    constexpr int kClientMayLead = 2;  // seconds
    const int number = call.in.u8();
    Role& role = call.role();
    auto& busy = role.state<Mine>().busy;
    // contains has to be asked first, since busy[number] would insert an entry for an empty pit
    // and so make it busy.
    if (!busy.contains(number) || secondsUntil(busy[number].readyAt) > kClientMayLead) {
        // An income of 0 tells the client that nothing was collected; a real one is at least the
        // bonus of 50.
        call.reply(Reply::PitCollected).u32(0);
        return;
    }
    // Reads the ore and frees the pit in one step, so a repeated request finds no entry and gets
    // the 0 above.
    const int oreId = busy.extract(number).mapped().oreId;
    earn(role, ItemKind::Coins, incomeOf(role, oreId));
    announce(role, {EventKind::OreCollected, oreId});
    call.reply(Reply::PitCollected).u32(incomeOf(role, oreId)).u8(number);
}

void buyFinalPit(Call& call) {
    require(!std::exchange(call.role().state<Mine>().finalPitBought, true), "That pit is already yours.");
    spendPremium(call.role(), kFinalPitPrice);
    call.reply(Reply::FinalPitBought).u8(1);
    replyPlayerUpdate(call);  // the client deducts nothing, and does not ask
}

const Feature kMine([](Registry& on) {
    on.request(Request::Mine, "", showMine);
    on.request(Request::StartMining, "u16", startMining);
    on.request(Request::CollectPit, "u8", collect);
    on.request(Request::FinalPitOffer, "", [](Call& call) { call.reply(Reply::FinalPitOffer).u32(kFinalPitPrice); });
    on.request(Request::BuyFinalPit, "", buyFinalPit);
});

}  // namespace
}  // namespace tavik::server
