#pragma once

#include <functional>

#include "widgets/Modal.h"

namespace tavik {

// Offers a player without a dial ticket the store, or the compounding of the four pieces.
class DialTicketPopup : public CModalLayer {
public:
    static constexpr int kDimTag = 388;
    static constexpr int kFrameTag = 389;

    // Without a function, compounding is disabled.
    explicit DialTicketPopup(std::function<void()> compound) : m_compound(std::move(compound)) {}

    bool init() override;

private:
    void buyRollsBut();

    std::function<void()> m_compound;
};

}  // namespace tavik
