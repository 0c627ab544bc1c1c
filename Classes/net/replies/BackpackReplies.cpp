/*
 * Applies the replies to selling and strengthening to the player's local data. Sales go through
 * one helper that credits the coins, shows a message and refreshes an open backpack. Stacked items
 * also have their count brought down to what the server says is left.
 */
#include "backpack/BackShow.h"
#include "backpack/BackpackManage.h"
#include "backpack/IntensifyEquip.h"
#include "backpack/PackItems.h"
#include "core/MainScene.h"
#include "core/Saturating.h"
#include "core/Ui.h"
#include "data/User.h"
#include "net/Connecter.h"
#include "net/ReplyFlags.h"

namespace tavik {
namespace {

void receiveCoins(std::uint32_t coins, std::string_view promptKey) {
    // The sum stops at the type's maximum instead of wrapping round to a small amount.
    player().coins = addSaturated(player().coins, coins);
    prompt(format(promptKey, coins));
    if (CBackpackManage* backpack = scene().getBackpackManage()) {
        backpack->renewData();
    }
}

}  // namespace

// Also for equipment. Either left the backpack when the request was sent.
void CConnecter::ApSkillSellPkg_(CPackage& message) {
    receiveCoins(message.u32(), "J_HUODEGEJINBI");
    if (CBackShow* grid = openBackpackGrid()) {
        grid->upTitleHimt(1);
    }
}

void CConnecter::ApEquipSellPkg_(CPackage& message) {
    receiveCoins(message.u32(), "JBP_GETMONEY");
}

void CConnecter::ApItemSellPkg_(CPackage& message, BackpackTab pack) {
    const int key = message.u16();
    const int left = message.u16();
    receiveCoins(message.u32(), "JBP_GETMONEY");
    // The coins are credited even when the stack is no longer found; only the count is then left
    // alone.
    if (const ARTICLEDATA* stack = stackAt(pack, key)) {
        // The server sends what is left, not what was sold: a stack of 10 with 7 left loses 3. The
        // signed 64-bit type keeps the difference from wrapping when the server names more than
        // the stack holds.
        takeFromStack(pack, key, std::int64_t{stack->count} - left);
    }
}

void CConnecter::onGoodsSold(CPackage& message) {
    ApItemSellPkg_(message, BackpackTab::Goods);
}

void CConnecter::onFragmentsSold(CPackage& message) {
    ApItemSellPkg_(message, BackpackTab::Fragments);
}

void CConnecter::onStrengthenPreview(CPackage& message) {
    const std::uint16_t equipKey = message.u16();
    const std::uint16_t baseValue = message.u16();
    const float growth = message.u16();
    // The base value arrives before the growth, but the screen takes the growth first.
    scene().replaceIntensifyEquip(equipKey, growth, baseValue);
}

void CConnecter::onEquipStrengthened(CPackage& message) {
    if (CIntensifyEquip* screen = scene().getIntensifyEquip()) {
        screen->responseRenewUi(message);
    }
    g_bIsUpdataPlayerData = true;
}

}  // namespace tavik
