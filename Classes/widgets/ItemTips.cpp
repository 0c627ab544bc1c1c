#include "widgets/ItemTips.h"

#include "backpack/PropsTips.h"
#include "core/MainScene.h"
#include "core/NotBuiltYet.h"
#include "data/ItemTables.h"

namespace tavik {

void showItemTips(ItemKind kind, int itemId, Node* opener, int goodsPosition, std::string_view name) {
    switch (kind) {
        case ItemKind::Skill:
        case ItemKind::Equip:
            scene().replaceTispInfoUi(TipsKind::Offered, kind == ItemKind::Skill ? TipsItem::Skill : TipsItem::Equip, 0,
                                      opener);
            notBuiltYet("CTipsInfoManage::getExternalInfo(0, itemId, 1, skill ? -1 : 0, 0), selectLoadUi()");
            break;
        case ItemKind::Card: scene().replaceMapPopup(itemId); break;
        case ItemKind::Goods:
        case ItemKind::Coins:
        case ItemKind::Premium:
            scene().replacePropsTips({.name = name.empty() ? itemLook(kind, itemId).name : std::string(name),
                                      .goodsId = itemId,
                                      .kind = kind,
                                      .position = goodsPosition});
            break;
        default: break;
    }
}

}  // namespace tavik
