#pragma once

#include <optional>

#include "core/Ui.h"
#include "shop/BoxSystem.h"

namespace tavik {

/// What today's boxes offered and the player has not yet taken: either the merchants' goods or the exchanges.
class CBoxShopOrExchangeList : public Layer {
public:
    // The shade and panel carry the popup's usual tags; the title is on the panel.
    static constexpr int kTitleTag = 2;
    // In a cell: today's shop tags both its price and its buy button so; an exchange tags its two icons.
    static constexpr int kBuyTag = 250;
    static constexpr int kCostIconTag = 1;
    static constexpr int kRewardIconTag = 2;

    explicit CBoxShopOrExchangeList(std::shared_ptr<CBoxListData> data) : m_data(std::move(data)) {}
    bool init() override;

    void setListType(TodayList list) { m_list = list; }
    void loadUi();
    /// Drops the entry that was just used up and shows the rest.
    void loadTableView();

private:
    bool isShop() const { return m_list == TodayList::Shop; }
    int rowCount() const;
    std::string title() const;
    void dropUsedEntry();
    void loadShop(Node* cell, int row);
    void loadExchange(Node* cell, int row);
    void showInfo(ItemKind kind, int itemId, const std::string& name);
    void loadBuyFrame(int row);
    void exchangeRequest(int row, std::uint32_t exchangeId);
    void deleteAction();
    void deleteThis();

    std::shared_ptr<CBoxListData> m_data;
    TodayList m_list = TodayList::Exchanges;
    std::optional<int> m_selected;
    Ref<Node> m_shade;
    Ref<Node> m_panel;
    Ref<Label> m_title;
    Ref<Node> m_table;
};

}  // namespace tavik
