#pragma once

#include "engine/Label.h"

namespace tavik {

class CTimeManagerDelegate {
public:
    virtual ~CTimeManagerDelegate() = default;

    /// Called one second after the countdown has shown zero. It may remove the countdown.
    virtual void timeEnd(unsigned /*id*/) {}
};

enum class ClockStyle { HoursMinutes = 1, HoursMinutesSeconds = 2 };

/// A clock that counts down by its own ticks. Its text is centred 120 points to the right of the node.
/// The delegate must outlive it, as the screen that shows it does.
class CTimeManager : public Node {
public:
    /// Red, with seconds.
    static CTimeManager* instance(CTimeManagerDelegate* delegate, float seconds, unsigned id);
    /// Red or green.
    static CTimeManager* instance2(CTimeManagerDelegate* delegate, float seconds, unsigned id, bool red,
                                   ClockStyle style);

    CTimeManager(CTimeManagerDelegate* delegate, float seconds, unsigned id, bool red, ClockStyle style);

    CTimeManagerDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(CTimeManagerDelegate* delegate) { m_delegate = delegate; }

    unsigned getTime() const { return m_remaining; }
    float getRemainTime() const { return static_cast<float>(m_remaining); }
    /// Shows at the next tick; a countdown that has ended does not start again.
    void setTimeValue(unsigned seconds) { m_remaining = seconds; }

    Label* getTimeLabel() const { return m_label; }
    void setTimeLabel(unsigned seconds);

    void startSchedule();
    void stopSchedule();

private:
    void tick();

    CTimeManagerDelegate* m_delegate;
    unsigned m_remaining;
    unsigned m_countdownId;
    ClockStyle m_style;
    Label* m_label = nullptr;
};

}  // namespace tavik
