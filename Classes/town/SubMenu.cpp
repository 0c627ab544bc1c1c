/*
 * Folds a building's small buttons out and back in. add parks each one hidden and small at the
 * home point, open sends them to their slots, and close brings them back.
 */
#include "town/SubMenu.h"

#include <algorithm>

#include "town/TownFunctions.h"

namespace tavik {
namespace {

constexpr float kFolded = 0.3f;

/// From the home point: a button overshoots, then settles.
struct Flight {
    Point overshoot;
    Point rest;
};

Flight flightTo(SubMenu::Slot slot) {
    switch (slot) {
        case SubMenu::Slot::Left: return {{-75, -45}, {-65, -35}};
        case SubMenu::Slot::Right: return {{75, -45}, {65, -35}};
        case SubMenu::Slot::Top: break;
    }
    return {{0, 70}, {0, 60}};
}

}  // namespace

CCButton* SubMenu::add(Slot slot, int tag, std::string_view frameName, OnClick onClick) {
    CCButton* button = getButton({frameName}, std::move(onClick),
                                 {.priority = kTownButtonPriority, .pressOverlay = true, .atlas = kTownBuildingAtlas});
    m_entries.push_back({button, slot});
    return place(m_building.get(), button, m_home, {.z = 6, .tag = tag, .scale = kFolded, .visible = false});
}

bool SubMenu::isComplete() const {
    // A menu without buttons counts as complete, but one whose building is gone does not.
    return m_building && std::ranges::all_of(m_entries, [](const Entry& entry) {
               return entry.button->imageForState(ButtonState::Normal) != nullptr;
           });
}

bool SubMenu::open(const CCButton* unused) {
    if (!isComplete()) {
        return false;
    }
    for (const auto& [button, slot] : m_entries) {
        // A close may still be running; its last steps would hide the button and put it back home.
        button->stopAllActions();
        if (button.get() == unused) {
            button->setVisible(false);
            continue;
        }
        const Flight flight = flightTo(slot);
        // The move and the growth run side by side, 0.4 seconds each. From a home of (0, 40), the
        // right slot overshoots to (75, -5) and rests at (65, 5).
        button->run(sequence(showSelf(), moveTo(0.3f, m_home + flight.overshoot), moveTo(0.1f, m_home + flight.rest)));
        button->run(sequence(scaleTo(0.3f, 1.2f), scaleTo(0.1f, 1)));
    }
    m_open = true;
    return true;
}

void SubMenu::close() {
    if (!m_open) {
        return;
    }
    for (const Entry& entry : m_entries) {
        entry.button->stopAllActions();
        // The button is hidden before it jumps home, so the jump is not seen.
        entry.button->run(sequence(scaleTo(0.2f, kFolded), hideSelf(), placeAt(m_home)));
    }
    m_open = false;
}

}  // namespace tavik
