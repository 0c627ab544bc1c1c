/*
 * Shows a small panel with the name and description of goods or a currency and, where allowed, a
 * button to use one of them. The description depends on the kind first and on the goods table
 * otherwise. Using goes through a chain of checks, each of which can end it with a message or
 * another screen, before one item is requested and taken from the stack.
 */
#include "backpack/TipsForProps.h"

#include <array>

#include "backpack/BackpackRules.h"
#include "backpack/PackItems.h"
#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/Backpacks.h"
#include "data/ItemTables.h"
#include "net/ReplyFlags.h"
#include "net/Request.h"
#include "tables/PropsMapXML.h"

namespace tavik {
namespace {

constexpr int kPriority = -9999;

Point panelPosition(int index) {
    constexpr std::array<Point, 10> kPlaces{{{0, 0},
                                             {480, 517},
                                             {760, 517},
                                             {180, 320},
                                             {180, 320},
                                             {180, 320},
                                             {696, 378},
                                             {760, 517},
                                             {329, 321},
                                             {760, 300}}};
    // Any index outside 0 to 9 falls back to the centre of the window.
    return index >= 0 && index < std::ssize(kPlaces) ? kPlaces[index] : kWindowCentre;
}

constexpr bool isUsableId(int goodsId) {
    return goodsId >= 3000 && goodsId <= 3899;
}

}  // namespace

bool CTipsForProps::init() {
    Layer::init();
    claimTouches(kPriority);
    loadStaticUI();
    return true;
}

void CTipsForProps::loadStaticUI() {
    constexpr Size kBox{300, 100};
    Node* panel = place(this, nineSlice("ui/loadbg.png", {355, 200}), panelPosition(m_tips.position));
    place(panel, sprite("ui/guanbi.png"), {333, 177});
    place(panel, getLabel(m_tips.name, 24, kYellow, kBox), {175, 140});
    place(panel, fitText(getLabel(description(), 22, kWhite, kBox)), {177, 85});
    // Both conditions must hold: the caller allows use, and the id lies within 3000 to 3899.
    if (m_tips.usable && isUsableId(m_tips.goodsId)) {
        const ButtonOptions use{.caption = text("J_SHIYONG"), .priority = kPriority, .idx = m_tips.buttonValue};
        place(panel,
              getButton(
                  kGreenButton, [this] { useBtn(); }, use),
              {176, 45});
    }
}

std::string CTipsForProps::description() const {
    if (m_tips.kind == ItemKind::Coins) {
        return text("JB0");
    }
    if (m_tips.kind == ItemKind::Premium) {
        return text("XS0");
    }
    if (m_tips.kind == PROPSTIPS::kSpecial) {
        return text("JBLDTQ");
    }
    if (const PROPSMAPXML* row = CPropsMapXML::Get()->Find(m_tips.goodsId)) {
        return row->description;
    }
    // An id without a row is reported as a data error, and the panel opens with an empty
    // description.
    reportDataError("props error!", "props-string.xml no id %d", m_tips.goodsId);
    return {};
}

void CTipsForProps::useBtn() const {
    const ARTICLEDATA* goods = getGoodsDataById(m_tips.goodsId);
    if (!goods) {
        return prompt(text("GOODSSLBZ"));
    }
    // At full stamina or energy this stops before anything is sent, so the goods are not spent for
    // nothing.
    if (isRestorative(goods->kind) && !announceRestoring(*goods)) {
        return;
    }
    // Kinds without an opening level give 0 and pass. A player at level 13 may use truce goods,
    // which need 12, but not box goods, which need 14.
    if (const int level = openingLevelOf(goods->kind); player().level < level) {
        return prompt(format("J_DENGJIKAIFANG", level));
    }
    // These goods are spent on their own screen, so none is taken from the stack here.
    if (openFeatureOf(goods->kind)) {
        return;
    }
    request(Request::UseGoods).u16(goods->key).u8(1).send();
    // Restoratives ask for the new player data right after the use; for other goods only the flag
    // is set.
    if (isRestorative(goods->kind)) {
        request(Request::PlayerUpdate).send();
    } else {
        g_bIsUpdataPlayerData = true;
    }
    // Comes last, as goods points at the very stack that is lowered here and is not read
    // afterwards.
    takeFromStack(BackpackTab::Goods, goods->key, 1);
}

void CTipsForProps::close() {
    scene().setTipsForProps(nullptr);
    removeFromParent();
}

}  // namespace tavik
