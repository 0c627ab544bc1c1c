/*
 * Shows a remaining time and lowers it by one at each one-second tick, until the delegate's
 * timeEnd() is called with the countdown's id. Since ticks are counted and no clock is read, the
 * time stands still while the timer is stopped.
 */
#include "core/TimeManager.h"

#include <algorithm>
#include <limits>

#include "core/Text.h"
#include "engine/SystemMessage.h"

namespace tavik {
namespace {

constexpr Colour kRunningOut{255, 0, 0};
constexpr Colour kCalm{0, 255, 0};

// Only reports a missing delegate: the countdown is still made, and tick() then ends it without a
// callback.
void checkDelegate(const CTimeManagerDelegate* delegate, const char* function, int line) {
    if (!delegate) {
        showSystemMessage(strFormat("%s function:%s line:%d", "Classes/TimeManager", function, line), "Assert error");
    }
}

}  // namespace

CTimeManager* CTimeManager::instance(CTimeManagerDelegate* delegate, float seconds, unsigned id) {
    checkDelegate(delegate, __func__, __LINE__);
    return make<CTimeManager>(delegate, seconds, id, true, ClockStyle::HoursMinutesSeconds);
}

CTimeManager* CTimeManager::instance2(CTimeManagerDelegate* delegate, float seconds, unsigned id, bool red,
                                      ClockStyle style) {
    checkDelegate(delegate, __func__, __LINE__);
    return make<CTimeManager>(delegate, seconds, id, red, style);
}

// Negative seconds become 0 and fractions are cut off, so 59.9 starts at 59. The clamp works in
// double, which holds the largest unsigned exactly, as float does not.
CTimeManager::CTimeManager(CTimeManagerDelegate* delegate, float seconds, unsigned id, bool red, ClockStyle style)
    : m_delegate(delegate),
      m_remaining(static_cast<unsigned>(std::clamp<double>(seconds, 0, std::numeric_limits<unsigned>::max()))),
      m_countdownId(id),
      m_style(style) {
    const Size box{100, style == ClockStyle::HoursMinutes ? 90 : 30};
    m_label = label("", {.font = "Helvetica", .size = 22, .box = box, .colour = red ? kRunningOut : kCalm});
    place(this, m_label, {120, 0});
    setTimeLabel(m_remaining);
    startSchedule();
}

void CTimeManager::setTimeLabel(unsigned seconds) {
    const char* pattern = m_style == ClockStyle::HoursMinutes ? "%02d:%02d" : "%02d:%02d:%02d";
    // 3725 seconds give 01:02:05, or 01:02 in the short style, where the formatter ignores the
    // spare third argument.
    m_label->setString(strFormat(pattern, seconds / 3600, seconds / 60 % 60, seconds % 60));
}

void CTimeManager::startSchedule() {
    schedule(&CTimeManager::tick, 1);
}

void CTimeManager::stopSchedule() {
    unschedule(&CTimeManager::tick);
}

void CTimeManager::tick() {
    if (m_remaining > 0) {
        return setTimeLabel(--m_remaining);
    }
    // The timer stops before the callback, since timeEnd() may remove this countdown and no member
    // may be touched after that.
    stopSchedule();
    if (m_delegate) {
        m_delegate->timeEnd(m_countdownId);
    }
}

}  // namespace tavik
