/*
 * Runs the popup that restores energy with one of two goods from the backpack. init() lays out
 * both goods and one button, which uses the selected goods while either is held and otherwise
 * leads to the store. A tap only sends the use; counts, caption and selection change when
 * useRenew() books the reply. On closing, the screen that opened the popup may be refreshed.
 */
#include "holy/RecoverVigor.h"

#include <algorithm>

#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/User.h"
#include "holy/LoatChip.h"
#include "net/Request.h"
#include "pvp/ArenaManage.h"
#include "tables/PropsMapXML.h"

namespace tavik {
namespace {

constexpr int kSmallTonic = 3712;
constexpr int kFullTonic = 3711;
constexpr int kUseOrBuyTag = 20;
constexpr int kUsesLeftTag = 30;
// The use/buy button's id: 1 while it uses, 2 while it buys.
constexpr int kUseId = 1;
constexpr int kBuyId = 2;

}  // namespace

void offerEnergy(VigorOpener opener) {
    // Loading comes first, since the popup that takes the opener exists only afterwards. The
    // opener is not read before clearLayer(), so setting it after init() is early enough.
    scene().loadRecoverVigorFrame();
    scene().getRecoverVigor()->userInterface(opener);
}

bool CRecoverVigor::init() {
    Layer::init();
    openChoice();
    loadVogorGoods();
    return true;
}

void CRecoverVigor::loadVogorGoods() {
    constexpr Size kLine{400, 60};
    place(frame(), getLabel(text("J_VIPVIGOR"), 22, kCream, kLine), {0, 120}, {.z = 1});
    place(frame(), getLabel(text("J_VIPEFFECT"), 22, kCream, kLine), {0, 90}, {.z = 1});
    m_usesLeft = place(frame(), getLabel(std::to_string(player().energyUsesLeft), 22, kGreen, kLine), {100, 120},
                       {.z = 1, .tag = kUsesLeftTag});
    // Each goods' button is tagged with its goods id.
    addGoods(0, kSmallTonic, -127, format("LD_JINLIJIA", 1), 22, kSmallTonic);
    addGoods(1, kFullTonic, 125, format("LD_JINLIJIA", kMaxEnergy), 22, kFullTonic);
    // The order decides the first selection: with both held, the small tonic wins, because side 1
    // then finds a selection already made. With none held, nothing is selected.
    userUpData(0);
    userUpData(1);
    m_useOrBuy =
        getButton(kGreenButton, [this] { _useOrBuyGoods(); },
                  {.caption = renewButState(), .priority = kButtonPriority, .id = holdsAny() ? kUseId : kBuyId});
    place(frame(), m_useOrBuy.get(), {0, -130}, {.z = 1, .tag = kUseOrBuyTag});
}

// Goods are held while the backpack has a record of them, even one that counts none.
void CRecoverVigor::userUpData(int side) {
    showCount(side, !heldAt(side));
    if (!heldAt(side)) {
        buttonAt(side)->setDisable(true);
    } else if (!selected()) {
        seleteGoods(side);
    }
}

void CRecoverVigor::_useOrBuyGoods() {
    if (!holdsAny()) {
        request(Request::ItemStore).sendAndWait();
        scene().shopManage(ShopTab::ItemStore);
    } else if (player().energyUsesLeft > 0) {
        useGoods();
    } else {
        prompt(text("J_VIPWUFASHIYONG"));
    }
}

void CRecoverVigor::useGoods() {
    // Can happen while goods are held: useRenew() clears the selection when the used side runs out
    // and does not pick the other.
    if (!selected()) {
        return prompt(text("P_NOTGOODS"));
    }
    if (player().energy >= kMaxEnergy) {
        return prompt(text("LD_JINLISHANGXIAN"));
    }
    sendUse(*selected());
}

void CRecoverVigor::useRenew() {
    const std::optional<int> side = bookUse();
    if (!side) {
        return;
    }
    const PROPSMAPXML* goods = CPropsMapXML::Get()->Find(goodsIdAt(*side));
    const int restored = goods ? goods->effectValue : 0;
    prompt(format("Q_HUIFUJILI", restored));
    // Only goods whose table effect equals the maximum take one from the uses left; a smaller
    // effect, or goods missing from the table, leave the counter alone.
    if (restored == kMaxEnergy) {
        player().energyUsesLeft = std::max(0, player().energyUsesLeft - 1);
        setText(m_usesLeft, std::to_string(player().energyUsesLeft));
    }
    userUpData(*side);
    if (selected() == side && !heldAt(*side)) {
        clearSelection();
    }
    // Caption and id change together once the last goods are gone. The handler stays the same, as
    // it asks holdsAny() on each tap.
    m_useOrBuy->setCaption(renewButState());
    m_useOrBuy->setId(holdsAny() ? kUseId : kBuyId);
}

void CRecoverVigor::clearLayer() {
    if (CArenaManage* arena = scene().getArenaManage(); arena && m_opener == VigorOpener::Arena) {
        arena->renewVigorModule();
    } else if (CLoatChip* plunder = scene().getLoatChip(); plunder && m_opener == VigorOpener::ChipPlunder) {
        plunder->removeAllChildren();
        plunder->loadUi();
    }
    // Stays last, since the popup may not outlive its removal.
    removeFromParent();
}

}  // namespace tavik
