#pragma once

#include "widgets/Modal.h"

namespace tavik {

/// The panel that describes a monster or the altar. Once it has opened, any touch closes it. The dimmer and the panel
/// lie on the screen, among its own children.
class CHolyDetails : public CModalLayer {
public:
    /// The dimmer's tag; the panel has the usual `kPanelTag`.
    static constexpr int kDimmerTag = 999;
    static constexpr int kDimmerZ = 19;
    static constexpr int kPanelZ = 20;

    /// Opens it over a screen, and gives back the panel to be filled.
    static Node* open(Node* screen);

    explicit CHolyDetails(Node* screen) : m_screen(screen) {}

    bool init() override;
    void ccTouchEnded(const Touch& touch) override;

private:
    Node* m_screen;
    bool m_open = false;
};

}  // namespace tavik
