#pragma once

#include "core/Ui.h"
#include "shop/BoxListData.h"

namespace tavik {

enum class TodayList { Exchanges = 1, Shop = 2 };

/// The board of treasure boxes, with the player's keys and points.
class CBoxSystem : public Layer {
public:
    /// The board's own buttons lie just before `kIdle`, so it blocks them at the other two.
    enum TouchPriority { kLocked = 0, kUnderList = 5, kIdle = 11 };
    /// On a merchant's layer, the panel that holds what it sells.
    static constexpr int kMerchantPanelTag = 1;
    /// On the board; the boxes are tagged with their index, and the key counts with 800 + the key's kind.
    enum Tag {
        kMask = 180,
        kMerchantShade,
        kLight = 200,
        kKeyCounts = 800,
        kPoints = 900,
        kRenewFrame = 9998,
        kRenewShade
    };

    explicit CBoxSystem(std::shared_ptr<CBoxListData> data);
    ~CBoxSystem() override;
    bool init() override;

    /// Plays the opening of the tapped box, then starts what it held.
    void cartoon();
    /// Gives the board back to the player after an opening.
    void callFunction();
    void buyKeyRenewData();
    void reNewIntegral();
    void setRewboxState(bool renewed) { m_renewed = renewed; }
    void renewFrameAction();
    void setBoxLayerPriority(TouchPriority priority);
    void deleteRetain(TodayList list);
    /// The panel on which `screen`, the merchant or the exchange shop, lays out its offers.
    Node* loadMerchant(Node* screen);
    /// How much of an exchange's cost the player owns.
    static std::uint32_t isExchangeShop(ItemKind kind, int itemId, int slotKey);

private:
    void loadUi();
    void loadAllBox(bool drop);
    void buyAndExchangeBut(bool slideIn);
    Node* addTodayButton(TodayList list, float x, bool slideIn);
    void openBox(int index);
    Action openingSequence();
    void loadLight();
    void deleteLight();
    /// Whether the opening's mask was still there to remove.
    bool liftMask();
    void loadAgainDetermine();
    void requestBoxRenew();
    void deleteRenewFrame();
    void comeOnStage(Node* screen);
    void playerMusic();
    void exitBoxScene();

    std::shared_ptr<CBoxListData> m_data;
    int m_selected = -1;
    int m_usedKey = 0;  ///< The goods id of the key spent on the box being opened; 0 for none.
    bool m_renewed = false;
    Weak<Node> m_exchangeButton;
    Weak<Node> m_buyButton;
};

}  // namespace tavik
