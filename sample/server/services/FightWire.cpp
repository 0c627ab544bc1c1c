/*
 * Writes both teams as the bytes of the teams reply, and plays a fight through the battle rules
 * while recording it in pages. The recorder reads the teams back from those same bytes, so its
 * fight starts from the numbers that were sent, capped fields and passive skills included. Each
 * page holds the actions of a round and then its end-of-round losses. A recording in which any
 * page overran is dropped, and the fight is played anew with another seed.
 */
#include "server/services/FightWire.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "battle/rules/FightSteps.h"
#include "server/frame/Random.h"
#include "server/frame/Refusal.h"
#include "server/services/Tables.h"

namespace tavik::server {
namespace {

constexpr RageGains kRageGains{.normalAttack = 30, .passiveSkill = 10, .skill = 30, .kill = 25};
// Everybody's ratings before their attributes: about 5% critical hits and 2% dodges.
constexpr int kBaseCrit = 200;
constexpr int kBaseDodge = 50;
// Skill powers are capped at this too, although they go out in 32 bits.
constexpr int kLargestField = std::numeric_limits<std::uint16_t>::max();
// A reply less its id and page number.
constexpr std::uint16_t kPageCapacity = CPackage::kReplyCapacity - 3;

// The numbers of a skill are those that the game's descriptions promise.
int boosted(int value, const Skill& skill, int percent, int flatPerPoint) {
    // With value 1000, percent 100, flatPerPoint 15 and a level 3 skill whose row has strength 2
    // and quality 1, the share is 1000 * 106 / 100 = 1060 and the flat part 15 * 3 * 3 = 135, so
    // 1195. The product is taken in 64 bits because it can pass the range of int before the
    // division.
    const SKILLMAPXML& row = skillRow(skill.id);
    const std::int64_t share = std::int64_t{value} * (percent + row.strength * skill.level) / 100;
    return static_cast<int>(share + flatPerPoint * (row.strength + row.quality) * skill.level);
}

// Works on a copy, since writeFighter sends life both with and without the passive skills. The
// hundreds digit of the id plus one picks the stat: 3105 gives 31 % 10 + 1 = 2. Two skills for one
// stat compound, as the second raises what the first has left.
Values withPassives(const Fighter& fighter) {
    Values values = fighter.values;
    for (const Skill& skill : fighter.skills) {
        if (inRange(skill.id, 3000, 3299)) {
            const auto stat = static_cast<Stat>(skill.id / 100 % 10 + 1);
            values[stat] = boosted(values[stat], skill, 100, stat == Stat::Life ? 52 : 15);
        }
    }
    return values;
}

// Anything but a healing skill strikes with the plain attack. For healing, the hundreds digit of
// the id picks the percentage, and a digit above 3 throws. A 2 there means 50%, with a flat part
// of 15 * 50 / 100 = 7 after rounding down.
int powerOf(const Skill& skill, int attack) {
    if (!isHealingSkill(skill.id)) {
        return attack;
    }
    constexpr std::array kPercentByReach{20, 70, 50, 40};
    const int percent = kPercentByReach.at(skill.id / 100 % 10);
    return boosted(attack, skill, percent, 15 * percent / 100);
}

int rateOf(const Skill& skill) {
    constexpr int kNearlyAll = 80;
    switch (skill.id) {
        case kSkillSetDefence:
        case kSkillSetAttack: return 120 + 8 * skill.level;
        case kSkillFlatShield: return 12 + skill.level;  // a third of this percentage of all the card's values
        case kSkillPercentShield: return std::min(20 + 8 * skill.level, kNearlyAll);
        case kSkillTaunt: return std::min(5 * skill.level, kNearlyAll);
        case kSkillRevive: return std::min(10 * skill.level, 100);
        default: break;
    }
    // A level 10 skill gets 55, and the cap of 80 is reached at level 23.
    return isInstantEffect(skillRow(skill.id).extraEffectId) ? 100 : std::min(35 + 2 * skill.level, kNearlyAll);
}

// An empty slot is written as a normal attack without power, level or rate. It takes as many bytes
// as a real skill, so the layout of a fighter does not depend on how many skills it has.
void writeSkill(CPackage& out, const Skill& skill, int attack) {
    if (skill.id == 0) {
        out.u16(kNormalAttack).u32(0).u16(0).u16(0);
    } else {
        out.u16(skill.id).u32(std::min(powerOf(skill, attack), kLargestField)).u16(skill.level).u16(rateOf(skill));
    }
}

// The slot is the place across both sides, which the caller works out. The attack that goes into
// the skill powers is the one already raised by the passive skills.
void writeFighter(CPackage& out, const Fighter& fighter, int slot) {
    const auto raised = [&](int base, AttributeKind kind) {
        const auto bonus = fighter.attributes.find(kind);
        return std::min(base + (bonus == fighter.attributes.end() ? 0 : bonus->second), kLargestField);
    };
    const Values values = withPassives(fighter);
    out.u16(fighter.cardId).u8(slot).u8(professionOf(cardRow(fighter.cardId).vocation)).u8(fighter.boss);
    out.u32(values.life).u32(fighter.values.life).u32(values.attack).u32(values.defence);
    out.u16(raised(kBaseCrit, AttributeKind::Critical)).u16(raised(kBaseDodge, AttributeKind::Dodge));
    out.u16(100).u16(100).u8(fighter.rage);
    for (const Skill& skill : fighter.skills) {
        writeSkill(out, skill, values.attack);
    }
    writeSkill(out, {}, 0);  // every third round brings a normal attack
}

void writeAction(CPackage& page, const ATTACKLIST& node) {
    page.u8(node.action.attacker).u16(node.action.skillId);
    for (const DEFENDCARD& result : node.action.results) {
        page.u8(result.slot).u8(result.hit).u8(result.crit).u32(result.value).u8(result.death);
        page.u16(result.effectId).u32(result.effectValue);
    }
    // A zero where the next slot would stand ends the results.
    page.u8(0).u8(std::min(node.rageAfter, kFullRage));
}

// The first zero stands where the next attacker would and ends the actions. The map counts cards
// from 0 but the page from 1, so index 0 goes out as 1 and the last zero can end the list. A zero
// effect id likewise ends the effects of each card.
void endPage(CPackage& page, const std::map<int, DOTCOUNT>& roundEnd) {
    page.u8(0);
    for (const auto& [index, record] : roundEnd) {
        page.u8(index + 1).u32(record.loss).u8(record.dead).u8(record.rage);
        for (const int effect : record.effects) {
            page.u16(effect);
        }
        page.u16(0);
    }
    page.u8(0);
}

// Takes the package by value, so that every try reads its own copy from the start. The random seed
// is what lets another try turn out differently.
Recording recordOnce(CPackage teams) {
    CFightCardTeamData team;
    team.getTeamData(teams.rewind());
    FightState fight;
    beginFight(fight, team, FightMode::Automatic, FightInputs::fromTables(randomInt(0, 1'000'000'000)));

    Recording recording;
    CPackage page(kPageCapacity);
    const auto turnPage = [&](const std::map<int, DOTCOUNT>& roundEnd) {
        endPage(page, roundEnd);
        recording.pages.push_back(std::exchange(page, CPackage(kPageCapacity)));
    };
    // Runs as playOut goes along: during a round the newest action is at the front of the list,
    // and between rounds the page is closed with the losses of the round.
    const auto record = [&] {
        if (fight.g_bIsFight) {
            writeAction(page, fight.attackList.front());
        } else {
            turnPage(fight.g_pDotCount);
        }
    };
    recording.won = playOut(fight, record) == FightOutcome::Won;
    recording.survivors = team.ownAlive;
    // A fight can be decided in the middle of a round. The actions since the last turn of the page
    // are still unsaved then, and are closed with an empty list of losses.
    if (page.length() > 0) {
        turnPage({});
    }
    return recording;
}

}  // namespace

void write(CPackage& out, const FightSetup& setup) {
    require(!setup.own.fighters.empty() && !setup.enemy.fighters.empty(), "There is nobody to fight.");
    out.u32(setup.id).u8(setup.type).u16(0).u16(setup.scene);
    out.u8(std::ranges::any_of(setup.enemy.fighters, &Fighter::boss)).u16(setup.enemy.firstMove);
    out.u8(setup.own.firstMove >= setup.enemy.firstMove ? FirstMover::Player : FirstMover::Enemy);
    out.u32(setup.stones).u32(setup.copper);
    out.u8(kRageGains.normalAttack).u8(kRageGains.passiveSkill).u8(kRageGains.skill).u8(kRageGains.kill);
    for (const Fighter& fighter : setup.own.fighters) {
        writeFighter(out, fighter, fighter.place);
    }
    for (const Fighter& fighter : setup.enemy.fighters) {
        // The enemy's places follow on from the player's, so place 1 becomes slot kSideSize + 1.
        writeFighter(out, fighter, kSideSize + fighter.place);
    }
    // A card id of zero ends the list of fighters.
    out.u16(0);
}

Recording recordFight(const FightSetup& setup) {
    CPackage teams(CPackage::kReplyCapacity);
    write(teams, setup);
    // A round cannot be split, so the rare fight with one too long for a page is fought again.
    constexpr int kTries = 20;
    // One overrun page spoils the whole recording, because a new seed changes every round and
    // pages of two fights cannot be mixed.
    for (int tries = 0; tries < kTries; ++tries) {
        Recording recording = recordOnce(teams);
        if (std::ranges::none_of(recording.pages, &CPackage::overrun)) {
            return recording;
        }
    }
    refuse("That fight is too fierce to follow.");
}

}  // namespace tavik::server
