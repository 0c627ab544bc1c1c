/*
 * Carries a fight across the requests that make it up. Starting one sends the teams and keeps the
 * setup, the settle function and any recording in the session, which has room for one fight, so a
 * new one replaces the old. Replayed types are computed at the start and handed out page by page,
 * while for the others the client reports how its own fight went. Finishing empties the session's
 * slot, lets the settle function decide what the fight brought, and pays that after a win.
 */
#include "server/services/Fights.h"

#include <algorithm>
#include <utility>

#include "battle/rules/FightIds.h"
#include "server/frame/Refusal.h"
#include "server/frame/World.h"
#include "server/services/FightWire.h"
#include "server/services/Purse.h"
#include "server/services/Wire.h"

namespace tavik::server {
namespace {

// A shared fight has no settle function, and finishFight refuses one without it.
struct PendingFight {
    FightSetup setup;
    Settle settle;
    // Empty for a fight that the client plays.
    Recording recording;
};

// With 5 cards, 5 survivors earn 3 stars, 3 earn 2 because 6 >= 5, and 2 earn 1 because 4 < 5. No
// survivors means a defeat.
FightReport reportOn(const FightSetup& setup, int survivors) {
    const int cards = static_cast<int>(setup.own.fighters.size());
    const int stars = survivors >= cards ? kMaxStageStars : 2 * survivors >= cards ? 2 : 1;
    return survivors > 0 ? FightReport{true, stars} : FightReport{};
}

// Survivors count only after a win, so a loss with cards still standing stays a loss.
FightReport reportOn(const FightSetup& setup, const Recording& recording) {
    return reportOn(setup, recording.won ? recording.survivors : 0);
}

// The client's word on a fight that it played; what it picked up is paid as far as the enemy had it.
FightReport takeReport(Call& call, const FightSetup& setup) {
    require(call.in.u32() == setup.id, "That fight is over.");
    const FightReport report = reportOn(setup, call.in.u8());
    if (report.won) {
        // Both amounts follow the survivors in the request, coins first, and are read only after a
        // win.
        earn(call.role(), ItemKind::Coins, std::min<std::int64_t>(call.in.u32(), setup.copper));
        earn(call.role(), ItemKind::Premium, std::min<std::int64_t>(call.in.u32(), setup.stones));
    }
    return report;
}

void giveSpoils(CPackage& out, Role& role, const FightReport& report, const Spoils& spoils) {
    earn(role, ItemKind::Coins, spoils.coins);
    const LevelUp levelUp = gainExperience(role, spoils.exp);
    // What finds no room gets no line, so the client is not shown an item that the role does not
    // have.
    std::vector<Gain> lines = grant(role, spoils.items, WhenFull::Lose).lines;
    // The result has no line for a currency other than coins.
    std::erase_if(lines, [](const Gain& line) { return line.item.id == 0 && line.item.kind != ItemKind::Coins; });
    // With no prize, the first of these would pass for it.
    if (!lines.empty()) {
        for (const Item& item : spoils.unpicked) {
            lines.push_back({item, kNoKey});
        }
    }
    out.u32(spoils.coins).u32(spoils.exp).u8(static_cast<bool>(levelUp));
    write(out, role, levelUp);
    out.u32(spoils.openedArea).u8(report.stars);
    write(out, role, lines);
}

// The flag is 0 both when there was no loot and when it found no room; a line follows only after a
// 1.
void givePlunder(CPackage& out, Role& role, const std::optional<Item>& loot) {
    const Gains gains = loot ? grant(role, {*loot}, WhenFull::Lose) : Gains{};
    out.u8(!gains.lines.empty());
    if (!gains.lines.empty()) {
        write(out, role, gains.lines.front());
    }
}

}  // namespace

// The teams are written and the fight is recorded before the slot is assigned. A refusal from
// either therefore comes while the earlier fight is still in place.
void startFight(Call& call, const FightSetup& setup, Settle settle) {
    write(call.reply(Reply::FightTeams), setup);
    call.session.state<std::optional<PendingFight>>() =
        PendingFight{setup, std::move(settle), isReplayed(setup.type) ? recordFight(setup) : Recording{}};
}

// The fight is played once, and each session gets a copy of the same recording, so all the players
// watch the same rounds. Players without a session are passed over but count in nothing that is
// computed here.
FightReport startSharedFight(const std::vector<int>& roleIds, const FightSetup& setup) {
    const Recording recording = recordFight(setup);
    for (const int roleId : roleIds) {
        if (Session* session = sessionOf(roleId)) {
            write(push(*session, Reply::FightTeams), setup);
            session->state<std::optional<PendingFight>>() = PendingFight{setup, {}, recording};
        }
    }
    return reportOn(setup, recording);
}

// Pages count from 1. A number out of range is answered with 0 and no rounds, as is every page of
// a fight that the client plays, since its recording is empty. Nothing is used up, so a page can
// be asked for again.
void sendFightRounds(Call& call) {
    const auto& fight = call.session.state<std::optional<PendingFight>>();
    require(fight.has_value(), "That fight is over.");
    const std::size_t page = call.in.u8();
    const bool exists = page >= 1 && page <= fight->recording.pages.size();
    CPackage& out = call.reply(Reply::FightRounds).u8(exists ? page : 0);
    if (exists) {
        for (const std::uint8_t byte : fight->recording.pages[page - 1].bytes()) {
            out.u8(byte);
        }
    }
}

void finishFight(Call& call) {
    // Taken out first, so that it pays only once.
    const auto fight = std::exchange(call.session.state<std::optional<PendingFight>>(), std::nullopt);
    require(fight && fight->settle, "That fight is over.");
    const FightSetup& setup = fight->setup;
    // Begun before the feature has its say, so that whatever that pushes arrives after the result.
    CPackage& out = call.reply(Reply::FightResult);

    const FightReport report = isReplayed(setup.type) ? reportOn(setup, fight->recording) : takeReport(call, setup);
    // Runs after a defeat as well, so that the feature learns of it; the points are sent either
    // way, but the rest of the spoils only after a win.
    const Spoils spoils = fight->settle(call.role(), report);
    out.u8(setup.type).i32(spoils.points).u8(report.won);
    if (report.won) {
        giveSpoils(out, call.role(), report, spoils);
        if (setup.type == FightType::Plunder) {
            givePlunder(out, call.role(), spoils.plundered);
        }
    }
}

}  // namespace tavik::server
