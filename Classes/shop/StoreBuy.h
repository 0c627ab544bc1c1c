#pragma once

#include "shop/StoreData.h"
#include "widgets/Button.h"
#include "widgets/Modal.h"

namespace tavik {

// Asks how many pieces of one offer to buy. It does not open for goods that the store lacks.
class CStoreBuy : public CModalLayer {
public:
    static constexpr int kConfirmTag = 900;  // on the panel

    explicit CStoreBuy(int goodsId) : m_offer{.goodsId = goodsId} {}

    bool init() override;
    void clearLayer() override;

private:
    void loadStaticUI();
    void valueChanged(int count);
    void confirmCall();

    STOREDATA m_offer;
    int m_count = 0;
    Ref<Label> m_countLabel;
    Ref<Label> m_totalLabel;
    Ref<CCButton> m_confirm;
};

}  // namespace tavik
