#pragma once

#include <bitset>
#include <string>

#include "data/Kinds.h"
#include "shop/PayDataList.h"
#include "widgets/Button.h"
#include "widgets/DragPager.h"
#include "widgets/ListView.h"

namespace tavik {

// The recharge offers and, on a second page, the VIP levels with their gifts.
class CGoodsList : public Layer {
public:
    explicit CGoodsList(CPayDataList offers);

    bool init() override;
    // Shows the player's VIP progress as it is now.
    void refrashUI();
    // Of the offer last bought.
    std::string getGoodsDiscription() const;
    CPayDataList& payDataList() { return m_offers; }

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    void addHeader();
    void addNextLevelLine();
    void showNextLevel(float gap);
    Node* addPage();
    void _vipPermission(bool showVip);

    void addRechargePage();
    void _makePayButton(int key, const GOODSLIST& offer, int position);
    void _buyGoods(int key);
    const GOODSLIST* findOffer(int key) const;

    // GoodsListVip.cpp
    void addVipPage();
    Node* _vipPrivilege(int level);
    void addGift(Node* panel, int level);
    void _acquire(CCButton& button, int level);
    static void _checkGiftBag(int level);

    CPayDataList m_offers;
    int m_selectedKey = -1;
    std::bitset<kMaxVipLevel> m_claimed;  // VIP 10 first, as in the player's record
    PageDrag m_drag{40};

    Ref<Node> m_rechargePage;
    Ref<Node> m_vipPage;
    Ref<CCButton> m_toVip;
    Ref<CCButton> m_toRecharge;
    Ref<CListView> m_levels;
    Ref<Label> m_vipLevel;
    Ref<Progress> m_progress;
    Ref<Node> m_nextLine;
    Ref<Label> m_amountLeft;
    Ref<Label> m_nextCaption;
    Ref<Label> m_nextLevel;
};

}  // namespace tavik
