#pragma once

#include "widgets/Modal.h"

namespace tavik {

// The frame of an event that opens over the activity hall.
class EventPanel : public CModalLayer {
public:
    void exitThis() { exit(); }

protected:
    static constexpr int kButtonPriority = -141;

    Node* openPanel(std::string_view titleFrame, Point titleAt, std::function<void()> opened = {});
    // The panel's buttons come before the spinner, so they can be tapped while a reply is awaited.
    static bool isWaiting();
};

}  // namespace tavik
