// Plundering holy-monster chips, and the truce that guards against it.

#include "server/features/Plunders.h"

#include "holy/HolyRules.h"
#include "server/Feature.h"
#include "server/services/Fights.h"

namespace tavik::server {
namespace {

// Runs plunder fights from the choice of rivals to the spoils. A client asks for targets with a
// chip id, then names one victim and a chip; the fight starts with a callback that calls settle
// when its report is there. The Plunders state of both players ties this together: truceEnd
// decides who may be attacked, and recent keeps the log of fights. A truce token pushes truceEnd
// forward, while starting a plunder sets the attacker's own back to zero.
constexpr std::size_t kTargets = 4;
constexpr std::size_t kCandidates = 7;
constexpr int kCardsShown = 3;
constexpr int kChipChance = 70;
constexpr int kScene = 18;

// The guide cannot go on without its chip.
bool isGuided(const Role& role) {
    return role.guideState == GuideState::FriendsDone;
}

// The comparison is strict, so the truce is over at the very moment that truceEnd names, and the
// default of 0 stands for no truce.
bool isUnderTruce(const Role& role) {
    return now() < role.state<Plunders>().truceEnd;
}

// Invented players never run out, and nobody loses the last of a kind.
bool hasSpareChip(const Role& role, int chipId) {
    return role.invented || countGoods(role, chipId) > 1;
}

int readChip(Call& call) {
    const PROPSMAPXML& chip = goodsRow(call.in.u16());
    require(static_cast<GoodsKind>(chip.kind) == GoodsKind::HolyChip && chip.effectValue != 0, "That is not a shard.");
    return chip.id;
}

// A few of those nearest to the player in level.
std::vector<const Role*> targetsFor(const Role& player, int chipId) {
    std::vector<const Role*> targets;
    for (const auto& [id, role] : allRoles()) {
        // Rivals under a truce are normally listed and flagged by writeTarget. A guided player
        // does not get them, because plunder would refuse the attack.
        if (id != player.id && hasSpareChip(role, chipId) && !(isGuided(player) && isUnderTruce(role))) {
            targets.push_back(&role);
        }
    }
    // With 20 rivals that qualify, the 7 nearest in level stay, 4 of those are drawn at random,
    // and they are shown from the lowest level up. The first cut must come before the shuffle, or
    // the closeness in level is lost. The min in each resize keeps a short list from being padded
    // with null pointers.
    std::ranges::stable_sort(targets, {}, [&](const Role* role) { return std::abs(role->level - player.level); });
    targets.resize(std::min(targets.size(), kCandidates));
    shuffle(targets);
    targets.resize(std::min(targets.size(), kTargets));
    std::ranges::stable_sort(targets, {}, &Role::level);
    return targets;
}

int rankByLevel(const Role& role) {
    // Equal levels share a rank: levels 40, 30, 30 and 20 rank 1, 2, 2 and 4.
    const auto isAbove = [&](const auto& entry) { return entry.second.level > role.level; };
    return 1 + static_cast<int>(std::ranges::count_if(allRoles(), isAbove));
}

void writeTarget(CPackage& out, const Role& role) {
    out.u16(role.level).u32(role.id).u16(rankByLevel(role)).text(role.name, kNameWidth);
    int shown = 0;
    for (const Place& place : role.places) {
        if (place.card != 0 && shown < kCardsShown) {
            const auto& card = cardRow(role.cards.at(place.card).id);
            out.text(card.iconName, kIconWidth).u8(card.quality);
            ++shown;
        }
    }
    // The record has room for exactly three cards, so a player with two gets one blank entry here;
    // without it the truce flag would slip forward.
    for (; shown < kCardsShown; ++shown) {
        out.text("", kIconWidth).u8(0);
    }
    out.u8(isUnderTruce(role));
}

void sendTargets(Call& call) {
    const int chipId = readChip(call);
    CPackage& out = call.reply(Reply::PlunderTargets).u16(chipId).text(goodsRow(chipId).name, kNameWidth);
    for (const Role* target : targetsFor(call.role(), chipId)) {
        writeTarget(out, *target);
    }
    out.u16(0);
}

// The record is taken by value because settle passes the same one twice, and each player's copy
// needs its own rival.
void remember(Role& role, const Role& rival, Plunder plunder) {
    plunder.rivalId = rival.id;
    plunder.rivalName = rival.name;
    std::vector<Plunder>& recent = role.state<Plunders>().recent;
    recent.insert(recent.begin(), std::move(plunder));
    recent.resize(std::min(recent.size(), Plunders::kKept));
}

Spoils settle(Role& role, Role& victim, int chipId, bool won) {
    // The order matters: the chance is rolled only after a win against someone with a chip to
    // spare, and a guided player skips the roll.
    const bool taken = won && hasSpareChip(victim, chipId) && (isGuided(role) || chance(kChipChance));
    Plunder record{.time = now(), .chipId = chipId, .attackerWon = won, .chipTaken = taken};
    remember(victim, role, record);
    record.attacked = true;
    remember(role, victim, record);
    announce(role, {EventKind::PlunderFought, won});

    std::vector<Item> boxes{Item::goods(2001, 2), Item::goods(2002), Item::goods(3712)};
    shuffle(boxes);
    Spoils spoils{.coins = 40 * victim.level, .exp = 10, .items = {boxes[0]}, .unpicked = {boxes[1], boxes[2]}};
    if (taken) {
        spoils.plundered = Item::goods(chipId);
        if (!victim.invented) {
            spendGoods(victim, chipId, 1);
        }
    }
    return spoils;
}

void plunder(Call& call) {
    Role& role = call.role();
    const Role* victim = findRole(static_cast<int>(call.in.u32()));
    const int chipId = readChip(call);
    require(victim && victim->id != role.id && hasSpareChip(*victim, chipId), "They have no such shard to spare.");
    // These checks come before anything is paid, so a refused request costs neither energy nor the
    // attacker's own truce.
    require(!isUnderTruce(*victim), "They are under a truce.");
    spendEnergy(role, 1);
    role.state<Plunders>().truceEnd = 0;

    FightSetup setup{.type = FightType::Plunder, .scene = kScene, .own = teamOf(role), .enemy = teamOf(*victim)};
    if (isGuided(role)) {
        setup.enemy.raise({-90, -90, -90});
    }
    // The callback keeps the victim's id instead of the pointer, so it does not depend on that
    // pointer lasting until the fight is settled.
    startFight(call, setup, [victimId = victim->id, chipId](Role& attacker, const FightReport& report) {
        return settle(attacker, editRole(victimId), chipId, report.won);
    });
}

// Tells a truce token from other goods by looking up the key in the request. A session without a
// role or an unknown key gives false, not an error.
bool namesTruceToken(Session& session, CPackage& request) {
    const Role* role = findRole(session.roleId);
    if (!role) {
        return false;
    }
    const auto goods = role->goods.find(request.u16());
    return goods != role->goods.end() && (goods->second.id == kShortTruceToken || goods->second.id == kLongTruceToken);
}

void useTruceToken(Call& call) {
    Role& role = call.role();
    const int key = call.in.u16();
    require(call.in.u8() == 1, "Use them one at a time.");
    const PROPSMAPXML& token = goodsRow(itemAt(role.goods, key).id);
    spendGoodsAt(role.goods, key, 1);
    Time& end = role.state<Plunders>().truceEnd;
    // A truce still running is extended, and one that is over counts from now. With 2 hours left,
    // a token of 8 gives 10 hours; with none left it gives 8.
    end = std::max(end, now()) + token.effectValue * kHour;
    call.reply(Reply::Truce).u32(secondsUntil(end));
    announce(role, {EventKind::GoodsUsed, token.id});
}

const Feature kPlunders([](Registry& on) {
    on.request(Request::PlunderTargets, "u16", sendTargets);
    // Both requests share one handler, since the guided case is told from the role's guideState.
    on.request(Request::GuidedPlunderTargets, "u16", sendTargets);
    on.request(Request::PlunderFight, "u32 u16", plunder);
    on.requestIf(Request::UseGoods, "u16 u8", namesTruceToken, useTruceToken);
});

}  // namespace
}  // namespace tavik::server
