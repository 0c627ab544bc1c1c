#include "core/NotBuiltYet.h"
#include "core/SceneProcedures.h"

namespace tavik {

void CMainScene::replaceBackpack(BackpackTab /*pack*/, Node* /*hidden*/, BackpackMode mode, int /*priority*/) {
    if (mode == BackpackMode::Browse) {
        clearScreens();
    }
    notBuiltYet("popUp<CBackpackManage>(kZScreen, pack, mode, priority, hidden)");
}

void CMainScene::replaceIntensifyEquip(int /*equipKey*/, float /*growth*/, int /*baseValue*/) {
    notBuiltYet("switchTo<CIntensifyEquip>(equipKey, growth, baseValue)");
}

void CMainScene::replaceItemTipsForSell(BackpackTab /*pack*/, int /*key*/) {
    notBuiltYet("popUp<CItemSell>(kZDialog, pack, key)");
}

void CMainScene::sellGoodsFromBackpack(BackpackTab /*pack*/, int /*key*/) {
    notBuiltYet("popUp<CBackpackSell>(kZScreen, pack, key)");
}

void CMainScene::replacePropsTips(const PROPSTIPS& /*tips*/) {
    notBuiltYet("popUp<CTipsForProps>(kZGoodsTips, tips)");
}

void CMainScene::replaceTispInfoUi(TipsKind /*kind*/, TipsItem /*item*/, int /*key*/, Node* /*hidden*/) {
    notBuiltYet("popUp<CTipsInfoManage>(kZItemTips, kind, item, key, hidden)");
}

}  // namespace tavik
