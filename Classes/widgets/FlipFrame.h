#pragma once

#include "widgets/Modal.h"

namespace tavik {

// Announces a holy monster's composition or level-up, and carries its guide one step on.
class CFlipFrame : public CModalLayer {
public:
    static CFlipFrame* create() { return createNode<CFlipFrame>(); }

    bool init() override;
    void loadUi(std::string_view title, std::string_view headline, std::string_view details);
    void clearLayer() override;

private:
    void loadFlipFrame();

    bool m_guided = false;
};

}  // namespace tavik
