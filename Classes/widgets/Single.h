#pragma once

#include "engine/Lasting.h"
#include "engine/Node.h"

namespace tavik {

// A second base for a popup of which the process has at most one. Its parent owns it.
template <class Popup>
class Single {
public:
    // Null when there is none.
    static Popup* current() { return lasting<Weak<Popup>>(); }

    static void freeInstance() {
        Popup* popup = current();
        lasting<Weak<Popup>>() = nullptr;
        removeNode(popup);
    }

protected:
    static Popup* createCurrent(Node* parent, int z, Point position = {}) {
        lasting<Weak<Popup>>() = place(parent, createNode<Popup>(), position, {.z = z});
        return current();
    }
};

}  // namespace tavik
