/*
 * Reads a list of items from a packet and shows them in the items-obtained popup. Each item is
 * given a name, picture and quality and pushed as a gift bag entry; only then is the popup
 * replaced and vipSpecialDispose called on it, if there is one.
 */
#include "events/VipGiftBagcheck.h"

#include "core/MainScene.h"
#include "core/Text.h"
#include "data/ItemTables.h"
#include "events/GiftBag.h"
#include "net/Package.h"

namespace tavik {
namespace {

struct VIPGOODSDATA {
    ItemKind kind;
    int itemId;
    std::uint32_t count;
};

// The popup itself puts the folder in front of a currency's picture.
ItemLook lookOf(const VIPGOODSDATA& item) {
    switch (item.kind) {
        case ItemKind::Coins: return {text("P_TONGQIAN"), "coin.png", kQualityGreen};
        case ItemKind::Premium: return {text("P_XIANSHI"), "money2.png", kQualityBlue};
        case ItemKind::Prestige: return {text("P_PRESTIGE"), "honor1.png", kQualityBlue};
        // These kinds get an empty look, which deployOneData turns into a default entry that is
        // still pushed.
        case ItemKind::Experience:
        case ItemKind::Friendship: return {};
        default: return itemLook(item.kind, item.itemId);
    }
}

GIFTBAG deployOneData(const VIPGOODSDATA& item) {
    const ItemLook look = lookOf(item);
    if (look.iconFile.empty()) {
        return {};
    }
    // A bare name such as coin.png counts as a currency and gets level 0; a path with a folder
    // gets level 1.
    const bool isCurrency = look.iconFile.find('/') == std::string::npos;
    return {.kind = item.kind,
            .name = look.name,
            .iconFile = look.iconFile,
            .quality = look.quality,
            .itemId = item.itemId,
            .level = isCurrency ? 0 : 1,
            .count = item.count};
}

}  // namespace

void CVipGiftBagcheck::receiveVipGiftBagData(CPackage& in) {
    // The list hands over the kind; the id must then be read before the count.
    const auto readRest = [&](ItemKind kind) {
        const int itemId = in.u16();
        return VIPGOODSDATA{kind, itemId, in.u32()};
    };
    for (const VIPGOODSDATA& item : in.list<ItemKind>(readRest)) {
        CGiftBag::giftBagPush(deployOneData(item));
    }
    scene().replaceGiftBag();
    if (CGiftBag* popup = scene().getpGiftBag()) {
        popup->vipSpecialDispose();
    }
}

}  // namespace tavik
