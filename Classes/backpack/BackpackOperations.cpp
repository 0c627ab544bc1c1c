/*
 * Opens the backpack's screens and dialogs for the scene, handing the arguments on to popUp with a
 * z constant or to switchTo.
 */
#include "backpack/BackpackManage.h"
#include "backpack/BackpackSell.h"
#include "backpack/IntensifyEquip.h"
#include "backpack/ItemSell.h"
#include "backpack/TipsForProps.h"
#include "backpack/TipsInfoManage.h"
#include "core/SceneProcedures.h"
#include "data/Backpacks.h"

namespace tavik {

void CMainScene::replaceBackpack(BackpackTab pack, Node* hidden, BackpackMode mode, int priority) {
    // clearScreens may destroy the node that is to be hidden. The weak reference then yields null,
    // where the plain pointer would dangle.
    const Weak<Node> opener = hidden;
    if (mode == BackpackMode::Browse) {
        clearScreens();
    }
    popUp<CBackpackManage>(kZScreen, pack, mode, priority, opener.get());
}

// Does nothing if the key is not in the equipment pack, so the present screen stays.
void CMainScene::replaceIntensifyEquip(int equipKey, float growth, int baseValue) {
    if (getEquipDataFromPackage(equipKey)) {
        switchTo<CIntensifyEquip>(equipKey, growth, baseValue);
    }
}

void CMainScene::replaceItemTipsForSell(BackpackTab pack, int key) {
    popUp<CItemSell>(kZDialog, pack, key);
}

void CMainScene::sellGoodsFromBackpack(BackpackTab pack, int key) {
    popUp<CBackpackSell>(kZScreen, pack, key);
}

void CMainScene::replacePropsTips(const PROPSTIPS& tips) {
    popUp<CTipsForProps>(kZGoodsTips, tips);
}

void CMainScene::replaceTispInfoUi(TipsKind kind, TipsItem item, int key, Node* hidden) {
    popUp<CTipsInfoManage>(kZItemTips, kind, item, key, hidden);
}

}  // namespace tavik
