/*
 * Builds the common frame of the event panels, with close button and title picture, and returns it
 * for the derived panel to fill.
 */
#include "events/EventPanel.h"

#include "events/ActivityAtlas.h"
#include "widgets/ProcessLayer.h"

namespace tavik {

Node* EventPanel::openPanel(std::string_view titleFrame, Point titleAt, std::function<void()> opened) {
    constexpr int kPriority = -140;
    Node* panel = openModal(sprite("ui/choujiangbg.png"),
                            {.priority = kPriority, .z = 2, .shadeZ = 1, .tagged = true, .opened = std::move(opened)});
    place(panel, getButton(kCloseButton, [this] { exitThis(); }, {.priority = kButtonPriority}), {558, 560});
    place(panel, activityPicture(titleFrame), titleAt);
    return panel;
}

bool EventPanel::isWaiting() {
    // The process layer exists during a wait, so its presence is the whole test.
    return CProcessLayer::current() != nullptr;
}

}  // namespace tavik
