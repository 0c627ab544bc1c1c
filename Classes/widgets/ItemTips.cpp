/*
 * Opens the popup that fits an item's kind and does nothing for kinds that the switch does not
 * name.
 */
#include "widgets/ItemTips.h"

#include "backpack/PropsTips.h"
#include "backpack/TipsInfoManage.h"
#include "core/MainScene.h"
#include "data/ItemTables.h"

namespace tavik {
namespace {

// Replaces the popup first, then fetches its info, fills it and loads it last, so that the load
// finds the item and the stage already set.
void showOffered(TipsItem item, int itemId, int stage, Node* opener) {
    scene().replaceTispInfoUi(TipsKind::Offered, item, 0, opener);
    CTipsInfoManage* info = scene().getTipsInfoManage();
    info->getExternalInfo(0, itemId, 1, stage, 0);
    info->selectLoadUi();
}

}  // namespace

void showItemTips(ItemKind kind, int itemId, Node* opener, int goodsPosition, std::string_view name) {
    switch (kind) {
        case ItemKind::Skill: showOffered(TipsItem::Skill, itemId, CTipsInfoManage::kNoStage, opener); break;
        case ItemKind::Equip: showOffered(TipsItem::Equip, itemId, 0, opener); break;
        case ItemKind::Card: scene().replaceMapPopup(itemId); break;
        case ItemKind::Goods:
        case ItemKind::Coins:
        case ItemKind::Premium:
            // An empty name is looked up in the tables; a given one is copied, since the view need
            // not outlive the call.
            scene().replacePropsTips({.name = name.empty() ? itemLook(kind, itemId).name : std::string(name),
                                      .goodsId = itemId,
                                      .kind = kind,
                                      .position = goodsPosition});
            break;
        default: break;
    }
}

}  // namespace tavik
