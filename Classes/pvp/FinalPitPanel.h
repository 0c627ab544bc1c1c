#pragma once

#include <cstdint>

#include "widgets/Modal.h"

namespace tavik {

// Offers the mine's fifth pit. While it is open the pits take no taps and the ore list does not scroll.
class CFinalPitPanel : public CModalLayer {
public:
    explicit CFinalPitPanel(std::uint32_t price) : m_price(price) {}

    bool init() override;

    void setRefrush(bool bought) { m_bought = bought; }
    void playOpenEffect();

private:
    void addPrice(Node* panel);
    void shrink();
    void _removeSelf();
    void _openEffect();
    void _returnToParent();

    std::uint32_t m_price;
    bool m_bought = false;
    bool m_closing = false;
};

}  // namespace tavik
