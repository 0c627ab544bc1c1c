#pragma once

#include "core/Ui.h"
#include "engine/Input.h"
#include "support/ConnectedGame.h"

namespace tavik {

class WidgetTest : public ConnectedGame {
protected:
    // A touch that begins at the first point, passes the others and ends at the last.
    static void drag(std::initializer_list<Point> path) {
        touches().began(*path.begin());
        for (const Point point : path) {
            touches().moved(point);
        }
        touches().ended(*std::rbegin(path));
    }

    // A green button in the middle of the screen that counts its clicks.
    CCButton* addCounter(int priority = 0) {
        return place(&scene(), getButton(kGreenButton, [this] { ++clicks; }, {.priority = priority}), kWindowCentre);
    }

    int clicks = 0;
};

}  // namespace tavik
