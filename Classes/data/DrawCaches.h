#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/ReplyCache.h"

namespace tavik {

enum class DrawKind : std::uint8_t { Copper = 1, Silver, Gold, TenCards, Friendship };
enum class DrawCurrency : std::uint8_t { Friendship = 1, Premium };

inline constexpr int kCardsOfTenDraw = 10;

constexpr int cardsDrawnBy(DrawKind kind) {
    return kind == DrawKind::TenCards ? kCardsOfTenDraw : 1;
}

/// Every tenth gold draw is the sure one, at 0.
constexpr int goldCounterAfterDraw(int counter) {
    return counter == 0 ? 9 : counter - 1;
}

struct CShopPumpCardInfo {
    DrawKind kind{};
    bool enabled = false;
    /// The offer's mark: 2 shows the premium badge with the price and is paid in premium, 1 in friendship points.
    DrawCurrency currency{};
    int price = 0;
    int freeDraws = 0;
    int goldCounter = 0;
    int spareValue = 0;
    int countdown = 0;      ///< Seconds until the next free draw.
    std::string picture{};  ///< A frame of the shop's atlas.

    bool isFree() const { return freeDraws > 0 && countdown <= 0; }
};

struct CShopPumpCardData : ReplyCache<CShopPumpCardData> {
    std::vector<CShopPumpCardInfo> offers;

    /// Null for a row without an offer.
    static CShopPumpCardInfo* offerAt(int row);
};

struct CARDSHOWD {
    std::string name{};
    int quality = 0;
    std::string picture{};
    int stage = 0;
    int vocation = 0;
    int maxQuality = 0;
};

/// No reply fills it: the cards of a draw go to CCShopAllData.
struct CPumpCardGainData : ReplyCache<CPumpCardGainData> {
    CARDSHOWD card;
    CARDSHOWD soul;
};

/// The cards of the last draw.
class CCShopAllData {
public:
    static CCShopAllData* Get();

    std::vector<CARDSHOWD>& getCARDSHOPLIST() { return m_cards; }
    void releaseSpace() { m_cards.clear(); }

private:
    std::vector<CARDSHOWD> m_cards;
};

}  // namespace tavik
