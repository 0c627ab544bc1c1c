/*
 * Builds the two teams of a battle from a package and answers lookups by slot. The header fields
 * come first, then the fighters, and each passes through `addCard`, which sets its current values
 * from the base ones, places it on the field and fills in its table data. Slots count from 1 and
 * the storage from 0, so lookups check the slot before they subtract 1.
 */
#include "battle/rules/FightCardTeamData.h"

#include <algorithm>

#include "engine/Log.h"
#include "net/Package.h"
#include "tables/CardMapXML.h"

namespace tavik {
namespace {

constexpr std::array<Point, kSlotCount> kPositions{{
    {300, 525},
    {276, 405},
    {304, 258},
    {132, 520},
    {102, 380},
    {122, 225},  // own
    {660, 525},
    {684, 405},
    {656, 258},
    {830, 520},
    {860, 380},
    {838, 225},  // enemy
}};

/// Cards lower on the screen are nearer, and a front row overlaps its back row.
void placeOnField(TEAMDATA& card) {
    constexpr std::array kScales{0.37f, 0.43f, 0.5f};
    constexpr std::array kBackRowZOrders{5, 10, 15};
    // With rows of three, slot 5 gives column 1 in the back row: scale 0.43 and z-order 10. Slot
    // 2, before it, has the same scale and z-order 11, still below the 15 of the next column.
    const int column = (card.slot - 1) % kRowSize;
    const bool front = card.slot - firstAllyOf(card.slot) < kRowSize;
    card.position = CFightCardTeamData::positionOf(card.slot);
    card.scale = kScales[column];
    card.zOrder = kBackRowZOrders[column] + (front ? 1 : 0);
}

// A card id without a table row leaves the fields as they were. Running it again is harmless,
// which `completeCards` relies on.
void complete(TEAMDATA& card) {
    if (const auto* row = CCardMapXML::Get()->Find(card.cardId)) {
        card.pictureName = row->pictureName;
        card.iconPath = "icon/card/" + row->iconName;
        card.name = row->name;
        card.quality = row->quality;
        card.attackStyle = row->attackStyle;
    }
}

// The order of the reads is the wire format, so no line may move.
TEAMDATA readFighter(CPackage& in, int cardId) {
    TEAMDATA card{.cardId = cardId};
    card.slot = in.u8();
    card.type = static_cast<Profession>(in.u8());
    card.boss = in.u8() == 1;
    card.maxHp = in.u32();
    card.baseHp = in.u32();
    card.baseAttack = in.u32();
    card.baseDefence = in.u32();
    card.crit = in.u16();
    card.dodge = in.u16();
    card.attackPercent = in.u16();
    card.defencePercent = in.u16();
    card.rage = in.u8();
    for (auto& skill : card.skills) {
        skill.id = in.u16();
        // Four bytes are consumed though only the low 16 bits are kept; a shorter read would shift
        // the fields after it.
        skill.basePower = static_cast<std::uint16_t>(in.u32());
        skill.level = in.u16();
        skill.rate = in.u16();
    }
    return card;
}

}  // namespace

// Null if the card has no such skill. The pointer leads into the card itself and must not outlive
// it.
const FightSkill* TEAMDATA::findSkill(int id) const {
    const auto found = std::ranges::find(skills, id, &FightSkill::id);
    return found == skills.end() ? nullptr : &*found;
}

// The takings are static, so creating a new team starts them again from 0.
CFightCardTeamData::CFightCardTeamData() {
    getCoin = 0;
    getStone = 0;
}

void CFightCardTeamData::getTeamData(CPackage& in) {
    fightId = in.u32();
    fightType = in.read<FightType>();
    // Still has to be read, to reach the fields behind it.
    in.u16();  // of no use to the battle
    sceneId = in.u16();
    boss = in.u8() == 1;
    enemyPriority = in.u16();
    firstMover = in.read<FirstMover>();
    stonePool = in.u32();
    copperPool = in.u32();
    logLine("stone pool ", stonePool, ", copper pool ", copperPool);
    for (int* gain : {&rageGains.normalAttack, &rageGains.passiveSkill, &rageGains.skill, &rageGains.kill}) {
        *gain = in.u8();
    }
    for (auto& card : in.list<std::uint16_t>([&](int cardId) { return readFighter(in, cardId); })) {
        addCard(std::move(card));
    }
}

void CFightCardTeamData::addCard(TEAMDATA card) {
    if (!isSlot(card.slot)) {
        return;
    }
    // A fighter enters with `maxHp`, not `baseHp`. The base values stay untouched from here on, so
    // that an effect can be undone by copying them back.
    card.hp = static_cast<int>(card.maxHp);
    card.attack = static_cast<int>(card.baseAttack);
    card.defence = static_cast<int>(card.baseDefence);
    for (auto& skill : card.skills) {
        skill.power = skill.basePower;
    }
    placeOnField(card);
    complete(card);

    auto& place = m_slots[card.slot - 1];
    // A second card for a taken slot replaces the first without being counted again.
    if (!place) {
        ++aliveOnSideOf(card.slot);
    }
    place = std::move(card);
}

void CFightCardTeamData::completeCards() {
    for (auto& place : m_slots) {
        if (place) {
            complete(*place);
        }
    }
}

// Null for a number that is no slot and for an empty slot. The pointer leads into `m_slots`, so
// adding a card to the same slot overwrites what it points to.
TEAMDATA* CFightCardTeamData::card(int slot) {
    return isSlot(slot) && m_slots[slot - 1] ? &*m_slots[slot - 1] : nullptr;
}

const TEAMDATA* CFightCardTeamData::card(int slot) const {
    return isSlot(slot) && m_slots[slot - 1] ? &*m_slots[slot - 1] : nullptr;
}

TEAMDATA* CFightCardTeamData::livingCard(int slot) {
    TEAMDATA* found = card(slot);
    return found && found->isLiving() ? found : nullptr;
}

Point CFightCardTeamData::positionOf(int slot) {
    return isSlot(slot) ? kPositions[slot - 1] : Point{};
}

}  // namespace tavik
