/*
 * Runs a mark round the dial and lands it on a given slot. spin starts a timer on selectCurSor,
 * which speeds up; after 1.5 seconds stopDialButton works out the steps still to go and hands over
 * to stopDial, which slows down and at last calls the landed function.
 */
#include "events/DialCursor.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "events/LuckDialData.h"

namespace tavik {
namespace {

struct Pace {
    int at;
    float interval;
};

// By the slot reached, and by the steps left.
constexpr Pace kSpeedingUp[] = {{2, 0.17f}, {3, 0.14f}, {5, 0.08f}};
constexpr Pace kSlowingDown[] = {{20, 0.1f}, {14, 0.15f}, {10, 0.2f}, {7, 0.25f}, {4, 0.35f}};

}  // namespace

Point dialSlotPosition(int slot) {
    constexpr Point kSlots[kDialSlots] = {{330, 535}, {451, 496}, {525, 393}, {525, 263}, {451, 160},
                                          {330, 120}, {209, 160}, {135, 263}, {135, 393}, {209, 496}};
    // A slot outside the dial is logged and gets the default point, so the table is not read past
    // its ends.
    if (slot < 1 || slot > kDialSlots) {
        logLine("转盘数据错误！转盘数据超过10个！");
        return {};
    }
    return kSlots[slot - 1];
}

Node* addDialMark(Node* parent, int slot) {
    Node* mark = place(parent, sprite("ui/selecticon.png"), {}, {.z = 1});
    moveDialMark(mark, slot);
    return mark;
}

void moveDialMark(Node* mark, int slot) {
    if (mark) {
        mark->setPosition(dialSlotPosition(slot) + Point{1, -7});
    }
}

bool DialCursor::init() {
    m_mark = addDialMark(this, m_slot);
    setVisible(false);
    return true;
}

void DialCursor::spin(int targetSlot, std::function<void()> landed) {
    m_target = targetSlot;
    m_landed = std::move(landed);
    setVisible(true);
    // Timers left from an earlier spin must go first, or they would move the mark as well.
    unscheduleAll();
    schedule(&DialCursor::selectCurSor, m_interval);
    scheduleOnce(&DialCursor::stopDialButton, 1.5f);
}

void DialCursor::rewind() {
    m_interval = 0.4f;
    m_slot = 1;
    m_stepsLeft = 0;
    moveDialMark(m_mark, m_slot);
    setVisible(false);
}

void DialCursor::advance() {
    m_slot = m_slot % kDialSlots + 1;
    moveDialMark(m_mark, m_slot);
}

void DialCursor::selectCurSor() {
    advance();
    for (const auto [slot, interval] : kSpeedingUp) {
        // The comparison keeps later laps from slowing the mark again: once the interval is 0.08,
        // passing slot 2 no longer sets 0.17.
        if (m_slot == slot && m_interval > interval) {
            schedule(&DialCursor::selectCurSor, m_interval = interval);
        }
    }
}

void DialCursor::stopDialButton() {
    // From slot 7 to target 3 the run is 3 + 40 - 7 = 36 steps, and from 3 to 7 it is 7 + 20 - 3 =
    // 24. It is never shorter than 20, so the whole of kSlowingDown applies.
    const int laps = m_target < m_slot ? 4 : 2;
    m_stepsLeft = m_target + laps * kDialSlots - m_slot;
    unschedule(&DialCursor::selectCurSor);
    schedule(&DialCursor::stopDial, m_interval);
}

void DialCursor::stopDial() {
    advance();
    for (const auto [stepsLeft, interval] : kSlowingDown) {
        if (m_stepsLeft == stepsLeft) {
            schedule(&DialCursor::stopDial, m_interval = interval);
        }
    }
    // The count still includes the step just taken, so the mark already stands on the target when
    // it reads 1.
    if (m_stepsLeft-- <= 1) {
        const Action swell = scaleBy(0.1f, 1.1f);
        animate(m_mark,
                sequence(repeat(sequence(swell, swell.reverse()), 2), delay(1), fadeOut(0.5f), delay(1), fadeIn(0.5f)));
        unschedule(&DialCursor::stopDial);
        // The two swells take 0.4 seconds, so the function is called during the pause that follows
        // them, before the mark fades.
        after(0.7f, m_landed);
    }
}

}  // namespace tavik
