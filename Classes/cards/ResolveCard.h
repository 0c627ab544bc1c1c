#pragma once

#include <vector>

#include "widgets/DragPager.h"
#include "widgets/ListView.h"

namespace tavik {

struct CARDDATA;

/// The handbook's last tab: the spare cards, four a page, each of which can be turned into goods.
class CResolveCard : public Layer {
public:
    bool init() override;
    void onExit() override;

    /// Plays the burst that leads up to the result popup.
    void renewUi();

private:
    void loadBaseUi();
    void getCardIdxByPack();
    int pageCount() const;
    void loadResolveCardUi(Node* cell, int page);
    void loadCard(Node* panel, const CARDDATA& card);
    void requestResolve(int cardKey);
    void getSoulFrame();

    std::vector<int> m_cardKeys;
    Ref<CListView> m_tableView;
    Ref<CDragPager> m_pager;
};

}  // namespace tavik
