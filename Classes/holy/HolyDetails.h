#pragma once

#include "widgets/Modal.h"

namespace tavik {

/// The panel that describes a monster or the altar. Once it has opened, any touch closes it.
class CHolyDetails : public CModalLayer {
public:
    /// The dimmer's tag; the panel has the usual `kPanelTag`.
    static constexpr int kDimmerTag = 999;

    /// Opens it over a screen, and gives back the panel to be filled.
    static Node* open(Node* screen);

    bool init() override;
    void ccTouchEnded(const Touch& touch) override;

private:
    bool m_open = false;
};

}  // namespace tavik
