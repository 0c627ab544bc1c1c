#pragma once

#include "core/Ui.h"
#include "shop/BoxListData.h"

namespace tavik {

/// The travelling merchant that a box may hold.
class CBoxMerchant : public Layer {
public:
    // On the merchant panel, plus the offer's index; the icons carry the bare index.
    static constexpr int kFirstPriceTag = 240;
    static constexpr int kFirstBuyTag = 250;

    bool init() override;
    bool ccTouchBegan(const Touch& touch) override;
    /// Shows what is left after a purchase.
    void renewUi();

private:
    void addOffer(std::size_t index);

    struct Row {
        Ref<Node> icon;
        Ref<CCButton> buy;
    };

    std::shared_ptr<CBoxListData> m_data;
    Ref<Node> m_panel;
    std::vector<Row> m_rows;
};

}  // namespace tavik
