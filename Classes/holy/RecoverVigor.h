#pragma once

#include "holy/GoodsChoice.h"

namespace tavik {

/// The screen that is refreshed when the popup closes.
enum class VigorOpener { Unknown = 0, FightSummary = 1805, Arena = 2003, ChipPlunder = 2710 };

/// Restores energy from the backpack, or leads to the store.
class CRecoverVigor : public CGoodsChoice {
public:
    static CRecoverVigor* create() { return createNode<CRecoverVigor>(); }

    bool init() override;
    void userInterface(VigorOpener opener) { m_opener = opener; }
    /// Books a use that this popup sent; any other reply changes nothing.
    void useRenew();
    void clearLayer() override;

private:
    void loadVogorGoods();
    void userUpData(int side);
    void _useOrBuyGoods();
    void useGoods();

    VigorOpener m_opener = VigorOpener::Unknown;
    Ref<Label> m_usesLeft;
    Ref<CCButton> m_useOrBuy;
};

/// Opens the popup for a screen whose action lacks energy.
void offerEnergy(VigorOpener opener);

}  // namespace tavik
