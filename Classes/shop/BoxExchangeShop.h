#pragma once

#include <optional>
#include <utility>

#include "core/Ui.h"
#include "shop/BoxListData.h"

namespace tavik {

/// The two trades that a box may hold. Each can be made once.
class CBoxExchangeShop : public Layer {
public:
    // On the panel: each offer's owned and required amounts carry its index, and its button 10 + its index.
    static constexpr int kFirstButtonTag = 10;
    static constexpr int kExplanationTag = 999;

    bool init() override;
    /// Marks the offer last asked for as exchanged.
    void renewUi();

    static std::string getDescribe(ItemKind kind, int itemId);

private:
    struct Offer {
        EXCHANGEDATA cost;
        std::uint32_t owned = 0;
        Ref<Label> amounts{};
        Ref<CCButton> button{};
    };

    void loadExchangeUi();
    void addOffer(const EXCHANGEDATA& cost, const EXCHANGEDATA& reward);
    void showExplain(const EXCHANGEDATA& item);
    void exchangeRequest(std::size_t index);

    std::shared_ptr<CBoxListData> m_data;
    Ref<Node> m_panel;
    std::vector<Offer> m_offers;
    std::optional<std::size_t> m_selected;
    std::optional<std::pair<ItemKind, int>> m_explained;
};

}  // namespace tavik
