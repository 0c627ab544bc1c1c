#pragma once

#include "core/Ui.h"
#include "shop/BoxListData.h"

namespace tavik {

/// Chooses how many units of an offer to buy, from the merchant or from today's shop.
class CBoxShopBuyFrame : public Layer {
public:
    static constexpr int kAmountTag = 200;
    static constexpr int kConfirmTag = 300;

    /// Opens the frame, or says what the player lacks.
    static void offer(const BOXSHOPDATA& goods);

    void buyGoodsFream(const BOXSHOPDATA& goods, float maxAmount);
    void changeGoodsDataNum();
    void ExitThis() { removeFromParent(); }

private:
    void confirmBuy();

    std::uint32_t m_offerId = 0;
    int m_amount = 0;
};

}  // namespace tavik
