/*
 * Turns one page of a server-computed fight into the lists and the step queue from which it is
 * replayed. Each action with a valid attacker adds one entry to the action list and one step to
 * the queue, in the same order. The page's round end follows its actions.
 */
#include "battle/rules/FightCardRoundsData.h"

#include "battle/rules/FightState.h"
#include "engine/Log.h"
#include "net/Package.h"

namespace tavik {
namespace {

DEFENDCARD readResult(CPackage& in, int slot) {
    DEFENDCARD result{.slot = slot};
    result.hit = in.u8() == 1;
    result.crit = in.u8() == 1;
    result.value = in.u32();
    result.death = in.read<Death>();
    result.effectId = in.u16();
    result.effectValue = in.u32();
    return result;
}

ATTACKLIST readAction(CPackage& in, int attacker) {
    ATTACKLIST node{.action = {.attacker = attacker}};
    node.action.skillId = in.u16();
    node.action.results = in.list<std::uint8_t>([&](int slot) { return readResult(in, slot); });
    // Dropped only after the whole list is read: a bad slot's bytes must still be consumed, or all
    // later fields would shift.
    std::erase_if(node.action.results, [](const DEFENDCARD& result) { return !isSlot(result.slot); });
    node.rageAfter = in.u8();
    return node;
}

DOTCOUNT readRoundEnd(CPackage& in, int slot) {
    DOTCOUNT record{.slot = slot};
    record.loss = static_cast<int>(in.u32());  // unsigned on the wire, kept signed as the record is
    record.dead = in.flag();
    record.rage = in.u8();
    record.effects = in.list<std::uint16_t>([](int id) { return id; });
    return record;
}

}  // namespace

void CFightCardRoundsData::getRoundsData(CPackage& in, FightState& fight) const {
    for (auto& node : in.list<std::uint8_t>([&](int slot) { return readAction(in, slot); })) {
        logLine("Server idx ", node.action.attacker);
        if (isSlot(node.action.attacker)) {
            fight.g_queueBaseSkill.push(node.action.attacker);
            fight.serverAttackList.push_back(std::move(node));
        }
    }

    const auto records = in.list<std::uint8_t>([&](int slot) { return readRoundEnd(in, slot); });
    // Added even for a page without records, so the list has one entry per page.
    auto& round = fight.allDots.emplace_back();
    for (const auto& record : records) {
        if (isSlot(record.slot)) {
            round[record.slot] = record;
        }
    }
    // A page without records queues no round end step.
    if (!records.empty()) {
        fight.g_queueBaseSkill.push(kRoundEndStep);
    }
}

}  // namespace tavik
