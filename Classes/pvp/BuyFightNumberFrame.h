#pragma once

#include "widgets/FlipFrameBase.h"

namespace tavik {

// Sells further arena challenges, each dearer than the last.
class CBuyFightNumberFrame : public CFlipFrameBase {
public:
    // On the quantity slider.
    static constexpr int kMinusTag = 0;
    static constexpr int kPlusTag = 1;

    CBuyFightNumberFrame(int bought, int remaining) : m_bought(bought), m_remaining(remaining) {}

    bool init() override;
    void determine() override;

private:
    void _commonalityUi();
    void _loadOtherUi();
    void valueChanged(int chosen);

    Ref<Label> m_chosenLabel;
    Ref<Label> m_costLabel;
    int m_bought;
    int m_remaining;
    int m_chosen = 0;
};

}  // namespace tavik
