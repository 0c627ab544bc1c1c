/*
 * Shared steps for finding, using up and equipping the player's items. The functions keep no
 * state: they work on the player's data, send requests and refresh the backpack grid when it is
 * open.
 */
#include "backpack/PackItems.h"

#include "backpack/BackShow.h"
#include "backpack/BackpackManage.h"
#include "backpack/BackpackRules.h"
#include "core/Ui.h"
#include "data/Backpacks.h"
#include "net/Request.h"

namespace tavik {

ARTICLEDATA* stackAt(BackpackTab pack, int key) {
    return pack == BackpackTab::Fragments ? CUser::Get()->getDebrisPackMap().find(key)
                                          : getItemDataFromPackage(ItemPack::Goods, key);
}

// The count is passed as a positive number and negated here: taking 1 hands -1 to the chosen
// function.
void takeFromStack(BackpackTab pack, int key, std::int64_t count) {
    (pack == BackpackTab::Fragments ? deductDebris : deProps)(key, -count);
    if (CBackShow* grid = openBackpackGrid()) {
        grid->renewStack(pack, key);
    }
}

// Every kind but stamina is treated as energy, so callers check isRestorative first.
bool announceRestoring(const ARTICLEDATA& goods) {
    const bool stamina = goods.kind == GoodsKind::Stamina;
    if (stamina ? player().stamina >= kMaxStamina : player().energy >= kMaxEnergy) {
        prompt(text(stamina ? "D_GOOSD_NOUSETILI" : "LD_JINLISHANGXIAN"));
        return false;
    }
    prompt(format(stamina ? "P_HUIFUTILI" : "Q_HUIFUJILI", goods.effectValue, goods.effectValue));
    return true;
}

bool openFeatureOf(GoodsKind kind) {
    if (kind != kBoxGoods && kind != kDialGoods) {
        return false;
    }
    request(kind == kBoxGoods ? Request::BoxBoard : Request::LuckyDial).sendAndWait();
    return true;
}

void sendPlaceItems(const FORMATION_PLAYER& place) {
    // The order is fixed: the place in one byte, then every skill key, then every equipment key,
    // two bytes each.
    RequestBuilder change = request(Request::SetPlaceItems);
    change.u8(place.place);
    for (const int key : place.skillKeys) {
        change.u16(key);
    }
    for (const int key : place.equipKeys) {
        change.u16(key);
    }
    change.sendAndWait();
}

}  // namespace tavik
