#pragma once

#include <string_view>
#include <vector>

#include "core/ScreenArguments.h"
#include "engine/Label.h"
#include "engine/Layer.h"

namespace tavik {

struct ARTICLEDATA;
struct CARDDATA;
struct EQUIPDATA;

// The page beside the backpack's grid that describes the selected entry.
class CBackPackGoodsInfo : public Layer {
public:
    CBackPackGoodsInfo(BackpackTab pack, int key, int priority);

    // Writes the value column of a card's page anew. Any other page stays as it is.
    void definiteInfo(const CARDDATA* card);

private:
    void countPage();
    void loadBaseUi(int priority);
    void loadInfo(Node* cell);

    void cardInfo(Node* cell);
    void equipInfo(Node* cell) const;
    void loadGoodsInfo(Node* cell) const;
    void loadSkillInfo(Node* cell) const;
    void debrisInfo(Node* cell) const;

    void loadCommonUi(Node* cell, std::string_view icon, int quality, std::string_view name) const;
    Label* addHeaderRow(Node* cell, int y, std::string_view captionKey, std::string_view value) const;
    void loadLvAndQuality(Node* cell, int level, int quality, bool isCard) const;
    Label* setValue(int row, std::string_view value);

    BackpackTab m_pack;
    int m_key;
    // How much taller than usual the page is, and so how far up its head lies.
    int m_extraHeight = 0;
    std::vector<Ref<Label>> m_values;
};

}  // namespace tavik
