#pragma once

#include <cstdint>

#include "data/Records.h"
#include "engine/Layer.h"
#include "widgets/Button.h"

namespace tavik {

// The line-up screen's right-hand column: one card's values, or the three ways to make it grow.
class CEntourageInfo : public Layer {
public:
    CEntourageInfo(CARDDATA card, std::uint32_t power, bool intensify)
        : m_card(std::move(card)), m_uPower(power), m_bIntensify(intensify) {}

    bool init() override;

private:
    void cardInfo(Node* cell) const;
    void functionList(Node* cell);

    void cardLvUp() const;
    void cardQualityUp() const;
    void cardAdvance() const;

    CARDDATA m_card;
    std::uint32_t m_uPower;
    bool m_bIntensify;
    Ref<CCButton> m_levelUpButton;
};

}  // namespace tavik
