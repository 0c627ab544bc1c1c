#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Saturating.h"
#include "data/Kinds.h"

namespace tavik {

class CPackage;

inline constexpr std::uint32_t kBoxRenewCost = 30000;

struct BOXDATA {
    int kind = 0;  ///< 1 to 4: picks the key, and is the number of points that opening it adds.
    std::string picture{};
    bool opened = false;
};

/// An offer of the merchant or of today's shop.
struct BOXSHOPDATA {
    ItemKind itemKind = ItemKind::None;
    std::uint32_t offerId = 0;
    int itemId = 0;
    int quality = 0;
    ItemKind currency = ItemKind::None;
    std::uint32_t price = 0;
    int remaining = 0;
    std::string icon{};  ///< Without its folder.
    std::string name{};

    const char* currencyIcon() const { return currency == ItemKind::Coins ? "ui/jinbi.png" : "ui/xianshi.png"; }
};

/// One side of an exchange. In a list, offer n costs record 2n and gives record 2n + 1.
struct EXCHANGEDATA {
    ItemKind itemKind = ItemKind::None;
    std::uint32_t exchangeId = 0;  ///< Costs only.
    int itemId = 0;
    int slotKey = 0;  ///< Costs only.
    int quality = 0;
    std::uint32_t count = 0;
    std::string icon{};  ///< A whole path.
    std::string name{};
};

/// Goods that box points buy.
struct EXCHANGEKEYDATA {
    int quality = 0;
    int itemId = 0;
    std::uint32_t points = 0;
    std::string icon{};  ///< Without its folder.
    std::string name{};
};

/// What an opened box held.
enum class BoxResult : std::uint8_t {
    None = 0,
    Reward = 1,
    Monster = 2,
    Exchange = 3,
    Merchant = 5,
    Empty = 6,
    SecondExchange = 7,
    Moles = 9,
};

/// Which screen the next gain or exchange refreshes.
enum class BoxContext { Board, Reward, Merchant, ExchangeShop, TodaysExchanges, TodaysShop, PointsExchange };

/// The treasure boxes as the server last described them. It outlasts the fights and games that start from a box.
class CBoxListData {
public:
    void receiveBoxListData(CPackage& in);
    void setType(BoxResult result);
    void receiveBoxShopData(CPackage& in);
    void receiveExchange(CPackage& in);
    void receiveExchangeUpData(CPackage& in);
    void receiveExchangeKey(CPackage& in);
    void receiveTodatShopData(CPackage& in);
    void receiveTodayExchangeData(CPackage& in);

    std::vector<BOXDATA>& getBoxList() { return m_boxes; }
    std::vector<BOXSHOPDATA>& getBoxShopList() { return m_merchantGoods; }
    std::vector<EXCHANGEDATA>& getExchangeist() { return m_exchanges; }
    std::vector<EXCHANGEKEYDATA>& getExchangeistKey() { return m_pointsOffers; }
    std::vector<BOXSHOPDATA>& getTodayShopList() { return m_todaysGoods; }
    std::vector<EXCHANGEDATA>& getTodayExchangeList() { return m_todaysExchanges; }

    BoxResult getType() const { return m_resultType; }
    std::int32_t getIntegral() const { return static_cast<std::int32_t>(m_points); }
    /// A negative amount adds. The points stop at their bounds.
    void takeIntegral(std::int64_t amount) { m_points = subtractSaturated(m_points, amount); }
    BoxContext& getGoodsType() { return m_goodsType; }
    /// Set while a paid refresh of the board awaits its answer.
    bool& getRenewBoxState() { return m_renewBoxState; }
    // These two over-count: they only decide whether the buttons of today's lists show.
    std::uint16_t& getExhcangeList() { return m_exchangeCount; }
    std::uint16_t& getBuyList() { return m_buyCount; }

    void deleteSpaceForAllBox() { m_boxes.clear(); }
    /// What the merchant has left counts towards today's shop.
    void deleteSpaceForShop();
    void deleteSpaceForExchange() { m_exchanges.clear(); }
    void deleteSpaceForChangeKey() { m_pointsOffers.clear(); }
    void deleteSpaceForShopList() { m_todaysGoods.clear(); }
    void deleteSpaceForExchangeList() { m_todaysExchanges.clear(); }

private:
    void appendExchanges(CPackage& in, std::vector<EXCHANGEDATA>& records);

    std::vector<BOXDATA> m_boxes;
    std::vector<BOXSHOPDATA> m_merchantGoods;
    std::vector<EXCHANGEDATA> m_exchanges;
    std::vector<EXCHANGEKEYDATA> m_pointsOffers;
    std::vector<BOXSHOPDATA> m_todaysGoods;
    std::vector<EXCHANGEDATA> m_todaysExchanges;
    BoxResult m_resultType = BoxResult::None;
    BoxContext m_goodsType = BoxContext::Board;
    std::uint32_t m_points = 0;
    std::uint16_t m_exchangeCount = 0;
    std::uint16_t m_buyCount = 0;
    bool m_renewBoxState = false;
};

}  // namespace tavik
