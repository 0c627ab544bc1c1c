#pragma once

#include "events/EventPanel.h"

namespace tavik {

class CCButton;

// The peach feast: free stamina, once at noon and once in the evening.
class CBurnThurification : public EventPanel {
public:
    static constexpr int kCurrentButtonTag = 1;  // on the panel

    // The period is 1 at noon, 2 in the evening, and anything else between them.
    void loadUi(int period, bool canClaim, bool claimed);
    // Shows that the claim went through.
    void upDataUi();

private:
    static void eatPeach();

    Ref<CCButton> m_currentButton;
};

}  // namespace tavik
