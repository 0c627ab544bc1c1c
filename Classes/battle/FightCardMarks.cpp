/*
 * Shows a card's effects as pictures, frame animations or particles attached to the card. The
 * thousands of an effect id choose the treatment: one class is ignored, one becomes a blinking
 * flag, two share a single place per class, and the others are kept by id. setExtraState replaces
 * the mark it finds in that place, and removeExtraState clears by group or by exact id.
 */
#include "battle/FightCard.h"
#include "core/Text.h"
#include "engine/SystemMessage.h"
#include "tables/DebuffData.h"
#include "widgets/Effects.h"

namespace tavik {
namespace {

enum Z { kPictureMarkZ = 101, kMovingMarkZ };

// An effect id's thousands.
enum class MarkClass { Disabling = 1, Wound, Passive, Stat, LifeSteal };

MarkClass classOf(int effectId) {
    // Integer division drops the rest, so 2003 gives 2, a Wound.
    return static_cast<MarkClass>(effectId / 1000);
}

void clear(CARDSTATE& mark) {
    removeNode(mark.node);
    mark = {};
}

}  // namespace

void CFightCard::setExtraState(int effectId, bool boss) {
    const MarkClass kind = classOf(effectId);
    // This comes before the table lookup, so a life-steal effect without a row raises no message.
    if (kind == MarkClass::LifeSteal) {
        return;
    }
    const DEBUFFDATA* look = CDebuffData::Get()->Find(static_cast<std::uint16_t>(effectId));
    if (!look) {
        return showSystemMessage(
            strFormat("Can not find buff or debuff which index is %d in \"debuff-config.xml\"!", effectId),
            "debuff or buff error!");
    }
    if (kind == MarkClass::Passive) {
        return addBuffFlag(*look);
    }
    const bool inSlot = kind == MarkClass::Disabling || kind == MarkClass::Wound;
    // A second disabling effect takes the place of the first whatever its id: 1002 after 1001
    // leaves only 1002. An id outside the two slots gets its entry in the map on first use.
    CARDSTATE& mark = kind == MarkClass::Disabling ? m_disablingMark
                      : kind == MarkClass::Wound   ? m_woundMark
                                                   : m_marks[effectId];
    clear(mark);
    mark = {effectId, addMark(*look, boss ? 3 : 2, !inSlot)};
}

void CFightCard::removeExtraState(int which) {
    for (CARDSTATE* mark : {&m_disablingMark, &m_woundMark}) {
        if (which == kAllMarks || which == kHarmfulMarks || which == mark->effectId) {
            clear(*mark);
        }
    }
    for (auto& [effectId, mark] : m_marks) {
        const bool isStat = classOf(effectId) == MarkClass::Stat;
        // Harmful marks are not matched here, and an exact id counts only for the Stat class. The
        // entry is emptied but stays in the map, so the loop's iterators remain valid.
        if (which == kAllMarks || (isStat && (which == kStatMarks || which == effectId))) {
            clear(mark);
        }
    }
}

void CFightCard::addBuffFlag(const DEBUFFDATA& look) {
    if (Sprite* flag = look.image.empty() ? nullptr : sprite(look.image)) {
        // The counter moves each flag 40 lower: the first stands at 100, the second at 60, the
        // third at 20.
        place(this, flag, {-100, 100 - 40 * m_buffFlags++}, {.z = kPictureMarkZ, .scale = 2});
        flag->run(repeatForever(sequence(fadeIn(1), fadeOut(1))));
    }
}

Node* CFightCard::addMark(const DEBUFFDATA& look, float scale, bool tagged) {
    Node* mark = nullptr;
    // The first look that is filled in wins: picture, then animation, then particles.
    if (!look.image.empty()) {
        mark = sprite(look.image);
    } else if (!look.animation.empty()) {
        mark = playEffectNumber(look.animation, 1, look.loop);
    } else if (!look.particle.empty()) {
        mark = particles(look.particle);
    }
    return place(this, mark, look.offset,
                 {.z = look.image.empty() ? kMovingMarkZ : kPictureMarkZ,
                  .tag = tagged ? std::optional<Code>(look.id) : std::nullopt,
                  .scale = scale});
}

}  // namespace tavik
