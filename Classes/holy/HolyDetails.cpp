/*
 * Opens a panel over a given screen and closes it at the next release of a touch. open returns the
 * panel's frame, so the caller can fill it.
 */
#include "holy/HolyDetails.h"

#include <utility>

#include "core/Ui.h"

namespace tavik {
namespace {

constexpr int kPriority = 1;

}  // namespace

Node* CHolyDetails::open(Node* screen) {
    return place(screen, createNode<CHolyDetails>(screen), {}, {.z = kDimmerZ})->frame();
}

bool CHolyDetails::init() {
    Layer::init();
    // Closing is held back until 0.1 s after the opened callback, so an earlier release does not
    // close the panel.
    const auto opened = [this] { after(0.1f, [this] { m_open = true; }); };
    openModal(nineSlice("ui/promptBoxBg1.png", {405, 520}), {.priority = kPriority,
                                                             .z = kPanelZ,
                                                             .shadeZ = kDimmerZ,
                                                             .host = m_screen,
                                                             .shadeTag = kDimmerTag,
                                                             .panelTag = kPanelTag,
                                                             .opened = opened});
    return true;
}

void CHolyDetails::ccTouchEnded(const Touch&) {
    // Clears the flag while testing it, so a second release cannot call exit again.
    if (std::exchange(m_open, false)) {
        exit();
    }
}

}  // namespace tavik
