#pragma once

#include "events/EventPanel.h"

namespace tavik {

// Incense refining: one refining a day, and a treasure for the one that reaches the limit.
class CCRefineGoods : public EventPanel {
public:
    static constexpr int kGlowTag = 80;  // on the panel

    void loadUi(bool doneToday, int count, int limit);
    // Shows that today's refining went through.
    void renewUi(int count, int limit);

private:
    void requestBurn() const;
    void showCounts(int count, int limit);
    void cellFlame();

    Ref<Label> m_countLabel;
    Ref<Label> m_remainingLabel;
    Ref<Node> m_furnace;
    Ref<Node> m_glow;
    int m_remaining = 0;
    bool m_doneToday = false;
};

}  // namespace tavik
