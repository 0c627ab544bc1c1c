#pragma once

#include "core/ScreenArguments.h"
#include "widgets/Modal.h"

namespace tavik {

class CQuantitySlider;
struct ARTICLEDATA;

// Sells a chosen number of goods or fragments. It does not open for an empty slot.
class CItemSell : public CModalLayer {
public:
    /// In the frame: the close button, the chosen count and the total.
    static constexpr int kCloseTag = 11;
    static constexpr int kCountTag = 200;
    static constexpr int kTotalTag = 201;

    CItemSell(BackpackTab pack, int key) : m_pack(pack), m_key(key) {}

    bool init() override;
    void clearLayer() override;

private:
    void loadStaticUI(const ARTICLEDATA& stack);
    void addItemBox(const ARTICLEDATA& stack);
    Label* addFigure(std::string_view captionKey, int y, int tag);
    void valueChanged(int count);
    void SellbtnCall();

    BackpackTab m_pack;
    int m_key;
    std::int64_t m_unitPrice = 0;
    Ref<CQuantitySlider> m_quantity;
    Ref<Label> m_count;
    Ref<Label> m_total;
};

}  // namespace tavik
