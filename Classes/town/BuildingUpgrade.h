#pragma once

#include <cstdint>
#include <string_view>

#include "widgets/Modal.h"

namespace tavik {

/// What the level-up popups of the mine and the pavilion share: the title, the two requirements and the buttons.
/// A subclass adds what the next level brings to `frame()`, which covers the window.
class CBuildingUpgrade : public CModalLayer {
public:
    void exit() override;

protected:
    struct Offer {
        std::string_view titleKey;
        int requiredLevel = 0;
        std::uint32_t cost = 0;
        Point lockAt;
    };

    void openOffer(const Offer& offer);
    /// The box for what the next level brings, its height in heights of its picture.
    Node* addBox(float rows, Point at);
    /// The upgrade button; the popup closes by itself.
    virtual void upgrade() = 0;

private:
    void addUpgradeButton(bool affordable);

    bool m_closing = false;
};

}  // namespace tavik
