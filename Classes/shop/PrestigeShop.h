#pragma once

#include <cstdint>
#include <vector>

#include "data/ItemTables.h"
#include "engine/Layer.h"

namespace tavik {

class CPackage;

struct SHOPDATA {
    ItemKind type = ItemKind::None;
    int id = 0;
    std::uint32_t price = 0;
    std::uint32_t history = 0;  // the prestige ever earned that it asks for, and does not take
    ItemLook look{};
};

// The shop's tab of offers that are paid with prestige.
class CPrestigeShop : public Layer {
public:
    static CPrestigeShop* create() { return createNode<CPrestigeShop>(); }

    void receiveData(CPackage& in);

private:
    void loadBaseUi();
    void fillRow(Node* cell, int row);
    Node* shopObject(const SHOPDATA& offer, int index);
    void showGoodsInfo(const SHOPDATA& offer);
    static void exchangeAffair(const SHOPDATA& offer);

    std::vector<SHOPDATA> m_offers;
};

}  // namespace tavik
