/*
 * Shows a popup with the items in a queue that is filled before the popup exists. init reads the
 * queue and lays out up to six lines, keeping their nodes and data in m_entries for touches and
 * later moves. A touch on an icon opens the details that suit its kind. Leaving the stage empties
 * the queue, so upBackpack, which reads it too, has to be called before that.
 */
#include "events/GiftBag.h"

#include <array>

#include "backpack/BackShow.h"
#include "backpack/BackpackManage.h"
#include "backpack/PageText.h"
#include "backpack/PropsTips.h"
#include "backpack/TipsInfoManage.h"
#include "core/MainScene.h"
#include "core/SoundController.h"
#include "engine/Lasting.h"
#include "stages/TowerLayer.h"
#include "widgets/ItemIcon.h"

namespace tavik {
namespace {

constexpr int kPriority = -19;
constexpr int kButtonPriority = -20;
constexpr int kTipsPosition = 1;
constexpr std::string_view kSound = "wupin.mp3";

// The lines stand from the middle outwards.
constexpr std::array kNarrowColumns{265, 135, 395};
constexpr std::array kWideColumns{350, 475, 225, 600, 100, 725};

struct Queue {
    std::vector<GIFTBAG> lines;
};

// The queue lives outside the popup, so giftBagPush can be called when no popup is there.
std::vector<GIFTBAG>& queuedLines() {
    return lasting<Queue>().lines;
}

// These kinds name their picture without its folder, and iconOf puts "ui/" in front. Other kinds
// are taken to carry a full path.
bool hasInterfaceIcon(ItemKind kind) {
    return kind == ItemKind::Coins || kind == ItemKind::Premium || kind == ItemKind::Prestige ||
           kind == ItemKind::Experience;
}

constexpr bool isHolyId(int goodsId) {
    // Both ends belong to the range: 5999 is in, 6000 is not.
    return goodsId >= 5000 && goodsId <= 5999;
}

Sprite* iconOf(const GIFTBAG& line) {
    const bool goods = line.kind == ItemKind::Goods;
    const std::string path = hasInterfaceIcon(line.kind) ? "ui/" + line.iconFile : line.iconFile;
    Sprite* icon = getShop(goods && line.goodsKind == GoodsKind::Soul, line.quality, path);
    if (icon && goods && isHolyId(line.itemId)) {
        // Shows just a part of the texture, 80 by 80, starting 20 in from its corner.
        icon->setTextureRect({20, 20, 80, 80});
    }
    if (isFragment(line.goodsKind)) {
        place(icon, sprite("ui/debris.png"), {40, 40}, {.z = 1});
    }
    return icon;
}

}  // namespace

void CGiftBag::giftBagPush(GIFTBAG line) {
    queuedLines().push_back(std::move(line));
}

void CGiftBag::removeData() {
    queuedLines().clear();
}

bool CGiftBag::init() {
    Layer::init();
    loadFrame();
    return true;
}

void CGiftBag::onExit() {
    CModalLayer::onExit();
    removeData();
    // The scene's pointer is cleared just when it still means this popup, so one registered since
    // then is kept.
    if (scene().getpGiftBag() == this) {
        scene().setpGiftBag(nullptr);
    }
}

void CGiftBag::loadFrame() {
    const std::vector<GIFTBAG>& lines = queuedLines();
    // Three lines still fit the narrow panel, and a fourth switches to the wide one. The choice
    // also sets the positions of title, buttons and lines below, so they must change together.
    const bool wide = lines.size() > kNarrowColumns.size();
    // Without its background the popup shows nothing at all, not even its shade.
    Sprite* background = sprite(wide ? "ui/uiback.png" : "ui/tipsBg.png");
    Node* panel =
        openModal(background, {.priority = kPriority, .dim = background != nullptr, .tagged = true, .opened = [] {
                                   sound().playEffct(kSound);
                               }});
    // The wide table sets the limit of six, and further lines are not drawn. The narrow table is
    // safe to index, because it is used for three lines at most. Four lines stand at 350, 475, 225
    // and 600.
    for (std::size_t i = 0; i < std::min(lines.size(), kWideColumns.size()); ++i) {
        loadStaticUI(lines[i], wide ? Point{kWideColumns[i], 290} : Point{kNarrowColumns[i], 255}, wide ? 70 : 65);
    }

    const auto exitButton = [this] { exit(); };
    m_title = getLabel(text("P_PZ_HD"), 30, kCream, {300, 50});
    m_confirm = getButton(kPlainButton, exitButton,
                          {.caption = text("P_QUEDING"), .fontSize = 30, .priority = kButtonPriority});
    place(panel, m_title.get(), wide ? Point{410, 485} : Point{265, 416}, {.z = 2, .tag = kTitleTag});
    place(panel, m_confirm.get(), wide ? Point{410, 100} : Point{270, 105}, {.z = 2, .tag = kConfirmTag});
    place(panel, getButton(kCloseButton, exitButton, {.priority = kButtonPriority}),
          wide ? Point{797, 512} : Point{503, 383}, {.z = 2});
    if (wide) {
        place(panel, nineSlice("ui/promptBoxBg1.png", {760, 195}), {415, 290});
        place(panel, sprite("ui/backline.png"), {410, 455}, {.z = 2});
    } else {
        place(panel, sprite("ui/tishikuang.png"), {270, 420});
    }
}

// Name and count are placed relative to the icon. On the narrow panel, with the icon at 255, the
// name stands at 255 + 65 = 320 and the count at 255 - 70 = 185.
void CGiftBag::loadStaticUI(const GIFTBAG& line, Point iconAt, int nameRise) {
    Label* name = fitLine(getLabel(line.name, 21, kCream, {300, 30}), 120);
    Label* count = getLabel(strFormat("X%d", line.count), 27, kCream, {150, 30});
    m_entries.push_back({line, place(frame(), name, iconAt + Point{0, nameRise}, {.z = 2}),
                         place(frame(), iconOf(line), iconAt, {.z = 2}),
                         place(frame(), count, iconAt - Point{0, 70}, {.z = 2})});
}

bool CGiftBag::ccTouchBegan(const Touch& touch) {
    if (!frame()) {
        return false;  // nothing of it is shown, so it holds nothing up
    }
    // The icons' boxes are in the panel's coordinates, and the panel is centred in the window. A
    // touch 100 to the right of the window's centre thus becomes a point 100 to the right of the
    // panel's centre.
    const Point onPanel = touch.location - kWindowCentre + sizeOf(frame()).centre();
    for (const Entry& entry : m_entries) {
        if (entry.icon && entry.icon->boundingBox().contains(onPanel)) {
            showTips(entry.line);
            break;
        }
    }
    // Touches beside the icons are claimed as well, so they don't fall through to what lies below.
    return true;
}

void CGiftBag::showTips(const GIFTBAG& line) {
    // A line counts as owned when the popup is not a preview and the line has a key to look the
    // item up by.
    const bool owned = m_owned && line.key != kNoKey;
    switch (line.kind) {
        case ItemKind::Skill:
        case ItemKind::Equip: return showItemInfo(line, owned);
        case ItemKind::Card: return scene().replaceMapPopup(line.itemId);
        case ItemKind::Goods:
        case ItemKind::Coins:
        case ItemKind::Premium:
            return scene().replacePropsTips({.name = line.name,
                                             .goodsId = line.itemId,
                                             .kind = line.kind,
                                             .buttonValue = static_cast<int>(line.goodsKind),
                                             .usable = owned && line.goodsKind != GoodsKind::Soul,
                                             .position = kTipsPosition});
        // Prestige and experience end here and have no details to show.
        default: return;
    }
}

void CGiftBag::showItemInfo(const GIFTBAG& line, bool owned) {
    const bool skill = line.kind == ItemKind::Skill;
    // An owned piece of equipment is described from its key. Skills, even owned ones, and offered
    // equipment are described from their id and level instead.
    const bool heldPiece = owned && !skill;
    scene().replaceTispInfoUi(owned ? TipsKind::Gained : TipsKind::Offered, skill ? TipsItem::Skill : TipsItem::Equip,
                              heldPiece ? line.key : 0, this);
    // The panel is fetched after replaceTispInfoUi has opened it. In both branches the data is set
    // before selectLoadUi draws it.
    CTipsInfoManage* info = scene().getTipsInfoManage();
    if (heldPiece) {
        info->twoAttribute(line.key);
        info->selectLoadUi();
        info->setEquopPlaceByCard(slotOfEquip(line.itemId));
        info->renewButton(true);
    } else {
        info->getExternalInfo(0, line.itemId, line.level, skill ? CTipsInfoManage::kNoStage : 0, 0);
        info->selectLoadUi();
    }
}

void CGiftBag::upBackpack() const {
    CBackShow* grid = openBackpackGrid();
    for (const GIFTBAG& line : queuedLines()) {
        // Souls and lines that are no goods are passed over. When the grid is closed, the loop
        // does nothing.
        if (grid && line.goodsKind != GoodsKind::Soul && line.goodsKind != GIFTBAG::kNotGoods) {
            grid->renewGridData(line.key);
        }
    }
}

void CGiftBag::vipSpecialDispose() {
    removeNode(m_confirm);
    m_title->setString(text("PAY_CHECK"));
    // From now on showTips treats the lines as offered, so their details come without the use of
    // an owned item.
    m_owned = false;
    // A wide popup keeps its row: moving only the first three would tear it apart.
    if (m_entries.size() > kNarrowColumns.size()) {
        return;
    }
    for (const Entry& entry : m_entries) {
        // The narrow row moves down by 44 into the room left by the confirm button: names from 320
        // to 276, counts from 185 to 141 and icons from 255 to 211. These numbers depend on those
        // in loadFrame and loadStaticUI.
        entry.name->setPositionY(276);
        entry.count->setPositionY(141);
        if (entry.icon) {
            entry.icon->setPositionY(211);
        }
    }
}

void CGiftBag::deleteThis() {
    setTouchEnabled(false);
    // Removal may destroy the popup, so the lines below must not touch its members.
    removeFromParent();
    if (sound().effectsOn()) {
        sound().releaseEffectSound(kSound);
    }
    // The tower's floors are refreshed after the popup has gone, if they are on the stage.
    if (CTowerLayer* floors = scene().getTowerLayer()) {
        floors->updateData();
    }
}

}  // namespace tavik
