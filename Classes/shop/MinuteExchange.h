#pragma once

#include "core/Ui.h"
#include "shop/BoxListData.h"

namespace tavik {

/// Spends box points on keys and other goods.
class CMinuteExchange : public Layer {
public:
    enum Tag {
        kCloseTag = 100,
        kFirstEntryTag = 101,  ///< plus the entry's index
        kPointsTag = 600,
        // On the amount popup's frame.
        kCostTag = 200,
        kAmountTag = 250,
        kConfirmTag = 300,
    };

    explicit CMinuteExchange(std::shared_ptr<CBoxListData> data) : m_data(std::move(data)) {}
    bool init() override;
    /// The goods have arrived: takes their price and closes the amount popup.
    void upDataForUi();

private:
    void loadUi();
    void addEntry(const EXCHANGEKEYDATA& entry, int index);
    void exchangeBut(const EXCHANGEKEYDATA& entry);
    void loadPullUi(const EXCHANGEKEYDATA& entry, int maximum);
    void confirmBuy(const EXCHANGEKEYDATA& entry);
    void ExitExchangeFrame();
    void deleteLayer();
    void setButtonsDisabled(bool disabled);
    void exitThis();

    std::shared_ptr<CBoxListData> m_data;
    Ref<Label> m_points;
    Ref<Node> m_popupLayer;
    Ref<Node> m_popupFrame;
    int m_amount = 0;
    std::int64_t m_owed = 0;  ///< The price of the request that awaits its answer.
};

}  // namespace tavik
