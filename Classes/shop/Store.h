#pragma once

#include <vector>

#include "engine/Layer.h"
#include "shop/StoreData.h"

namespace tavik {

// The item store's tab: two offers a row.
class CStore : public Layer {
public:
    bool init() override;
    static void updataStone();

private:
    void loadStaticUI();
    void fillRow(Node* cell, int row) const;
    static void createCellContent(Node* panel, const STOREDATA& offer);
    static void radioBtnCall(int goodsId);

    std::vector<STOREDATA> m_offers;
};

}  // namespace tavik
