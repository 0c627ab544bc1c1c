#pragma once

#include "widgets/Modal.h"

namespace tavik {

class CPackage;

// Spends potential brews on a card. Only the training screen opens it.
class CAddPotential : public CModalLayer {
public:
    static constexpr int kGoodsId = 2020;

    explicit CAddPotential(int cardKey) : m_cardKey(cardKey) {}

    bool init() override;
    void clearLayer() override;
    // How many the last request asked to use.
    int getUseCount() const { return m_useCount; }

    // A reader of the reply that leaves the goods alone. The dispatcher uses its own.
    static void recPotentialData(CPackage& in);

private:
    void addGoods(Node* panel);
    void valueChanged(int count);
    void confirm();

    int m_cardKey;
    int m_count = 0;
    int m_useCount = 0;
    Ref<Label> m_countLabel;
    Ref<Label> m_pointsLabel;
};

}  // namespace tavik
