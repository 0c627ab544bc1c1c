#pragma once

#include <functional>

#include "widgets/Modal.h"

namespace tavik {

// Offers a player without a dial ticket the store, or the compounding of the four pieces. Its shade and frame lie on
// the dial, which finds them by their tags.
class DialTicketPopup : public CModalLayer {
public:
    static constexpr int kDimTag = 388;
    static constexpr int kFrameTag = 389;

    // Without a function, compounding is disabled.
    DialTicketPopup(Node* dial, std::function<void()> compound) : m_dial(dial), m_compound(std::move(compound)) {}

    bool init() override;

private:
    void buyRollsBut();

    Node* m_dial;
    std::function<void()> m_compound;
};

}  // namespace tavik
