/*
 * Builds the recharge screen, where two pages share one panel and one is shown at a time. init()
 * makes the header, both pages and, below the highest VIP level, the line about the next one;
 * _vipPermission() comes after them because it switches nodes that they create. A tap on an offer
 * stores its key and sends an order, and getGoodsDiscription() later looks up that same key. The
 * VIP figures are read from player(), so refrashUI() has to be called after they change.
 */
#include "shop/GoodsList.h"

#include <algorithm>

#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/ItemTables.h"
#include "data/User.h"
#include "net/Request.h"
#include "widgets/Modal.h"

namespace tavik {
namespace {

constexpr int kPriority = 1;
constexpr Point kPanelAt{480, 300};
constexpr float kHeaderY = 497;

// The key's text is "caption#picture".
void _makeFirstPayItem(Node* parent, std::string_view key, std::string_view frame, Point at) {
    constexpr int kFirstPayFactor = 4;
    const std::string entry = format(key, kFirstPayFactor);
    // "Sword#sword.png" gives the caption "Sword" and the picture "sword.png". Without a '#',
    // split is npos, so the whole text becomes the caption and no picture is placed.
    const std::size_t split = entry.find('#');
    place(parent, getLabel(entry.substr(0, split), 20, kCream, {}, Align::Centre, kArial), at + Point{0, 60}, {.z = 1});
    place(parent, sprite(frame), at);
    if (split != std::string::npos) {
        place(parent, sprite(entry.substr(split + 1)), at);
    }
}

// The next level stands a space after "VIP", as the header's level stands after its badge.
constexpr float kLevelGap = 6;

// The sum gives the right edge of `before` only if that node is anchored at its left, as the words
// of the next-level line are. With `before` at -142, 100 wide and a gap of 8, the node goes to
// -34. `before` must already have its final text and position.
void putAfter(Node& node, const Node& before, float gap) {
    node.setPosition(before.getPosition() + Point{before.getContentSize().width + gap, 0});
}

}  // namespace

// The claimed gifts are copied once, when the screen is made; claims made on it are then recorded
// in m_claimed.
CGoodsList::CGoodsList(CPayDataList offers) : m_offers(std::move(offers)), m_claimed(player().vipGiftsClaimed) {}

bool CGoodsList::init() {
    Layer::init();
    place(this, sprite("ui/tipBgForSure.jpg"), kWindowCentre, {.scale = 1.1f});
    Node* panel = place(this, sprite("ui/uiback.png"), kPanelAt);
    place(panel, sprite("ui/tishikuang.png"), {415, 538});
    place(panel, getLabel(text("J_CHONGZHI"), 32, kCream, {}, Align::Centre, kArial), {415, 538});
    place(this, getButton(kCloseButton, [] { scene().replaceMain(); }), {878, 556});
    addHeader();
    addRechargePage();
    addVipPage();
    // At the highest level there is no next one to name, so m_nextLine stays empty, and
    // refrashUI() tests for that.
    if (player().vipLevel < kMaxVipLevel) {
        addNextLevelLine();
    }
    _vipPermission(false);
    claimTouches(kPriority);
    return true;
}

void CGoodsList::addHeader() {
    place(this, getLabel(text("PAY_VIPLV"), 20, kWhite, {}, Align::Centre, kArial), {140, kHeaderY});
    place(this, sprite("ui/vip.png"), {225, kHeaderY});
    m_vipLevel = place(this, getLabel(std::to_string(player().vipLevel), 20, kYellow, {}, Align::Centre, kArial),
                       {245, kHeaderY});
    Node* groove = place(this, sprite("ui/tilikuang.png"), {330, kHeaderY});
    m_progress =
        place(groove, progress("ui/jygreen.png", static_cast<float>(player().vipPercent)), sizeOf(groove).centre());

    constexpr Point kSwitchAt{780, kHeaderY + 8};
    // Both switches lie on the same spot; _vipPermission() shows the one that leads to the other
    // page.
    m_toVip = place(this, getButton({"ui/privilege.png"}, [this] { _vipPermission(true); }), kSwitchAt);
    m_toRecharge = place(this, getButton({"ui/normalpay.png"}, [this] { _vipPermission(false); }), kSwitchAt);
}

// Sets four words in a row, each starting where the one before it ends. The first never changes,
// so the amount is placed once here; the caption and the level depend on the amount's width and
// are placed by showNextLevel().
void CGoodsList::addNextLevelLine() {
    m_nextLine = place(this, make<Node>(), kWindowCentre + Point{72, 175});
    place(m_nextLine, nineSlice("ui/promptBoxBg.png", {301, 37}));
    const auto word = [this](std::string_view words, Colour colour) {
        return place(m_nextLine, getLabel(words, 22, colour, {}, Align::Centre, kArial), {-142, 0},
                     {.anchor = Point{0, 0.5f}});
    };
    const Label* lead = word(text("PAY_FOR_NEXT_LV"), kYellow);
    m_amountLeft = word("", kWhite);
    m_nextCaption = word(text("PAY_RMB") + text("STS_GET") + "VIP", kYellow);
    m_nextLevel = word("", kWhite);
    putAfter(*m_amountLeft, *lead, 0);
    showNextLevel(0);
}

// The texts are set first because the positions come from their widths. The level keeps at least
// kLevelGap: a gap of 0 gives 6, and a gap of 8 stays 8.
void CGoodsList::showNextLevel(float gap) {
    m_amountLeft->setString(std::to_string(player().vipAmountToNext));
    m_nextLevel->setString(std::to_string(player().vipLevel + 1));
    putAfter(*m_nextCaption, *m_amountLeft, gap);
    putAfter(*m_nextLevel, *m_nextCaption, std::max(gap, kLevelGap));
}

void CGoodsList::refrashUI() {
    m_vipLevel->setString(std::to_string(player().vipLevel));
    if (m_progress) {
        m_progress->setPercent(static_cast<float>(player().vipPercent));
    }
    // Reaching the highest level while the screen is open hides the line; below it, the amount and
    // the level are written anew.
    if (player().vipLevel >= kMaxVipLevel) {
        setShown(m_nextLine, false);
    } else if (m_nextLine) {
        showNextLevel(8);
    }
    // A level just reached opens its gift.
    m_levels->reloadData();
}

// Its children count from the panel's lower-left corner.
Node* CGoodsList::addPage() {
    // Half of 830 by 540 is (415, 270), so with the panel at (480, 300) the page's origin is (65,
    // 30).
    return place(this, make<Node>(), kPanelAt - Size{830, 540}.centre());
}

// Each switch is disabled as well as hidden, so that the one out of sight does not compete for
// touches on their common spot. The VIP page's visibility also tells ccTouchBegan() whether a drag
// may start.
void CGoodsList::_vipPermission(bool showVip) {
    m_toVip->setVisible(!showVip);
    m_toVip->setDisable(showVip);
    m_toRecharge->setVisible(showVip);
    m_toRecharge->setDisable(!showVip);
    m_rechargePage->setVisible(!showVip);
    m_vipPage->setVisible(showVip);
}

void CGoodsList::addRechargePage() {
    m_rechargePage = addPage();
    Node* rewards = place(m_rechargePage, nineSlice("ui/s9panel.png", {229, 393}), {137, 248});
    place(rewards, sprite("ui/firstpay.png"), {114, 352});
    _makeFirstPayItem(rewards, "PAY_MONEY", "ui/propsBg_purple.png", {60, 212});
    _makeFirstPayItem(rewards, "PAY_WEAPON", "ui/propsBg_purple.png", {170, 212});
    _makeFirstPayItem(rewards, "PAY_COIN", "ui/propsBg_blue.png", {60, 67});
    _makeFirstPayItem(rewards, "PAY_EXP", "ui/propsBg_blue.png", {170, 67});

    // The place in the grid is counted apart from the key, so gaps between keys leave no holes
    // among the tiles.
    int position = 0;
    for (const auto& [key, offer] : m_offers.offers()) {
        _makePayButton(key, offer, position++);
    }
}

void CGoodsList::_makePayButton(int key, const GOODSLIST& offer, int position) {
    // Three tiles to a row, counted from 0. Position 4 is column 1, row 1: x = -135 + 185 = 50 and
    // y = 31 - 205 = -174 from kWindowCentre.
    const Point at = kWindowCentre + Point{-135 + position % 3 * 185, 31 - position / 3 * 205};
    Node* tile = place(m_rechargePage, make<Node>(), at);
    place(tile, nineSlice("ui/promptBoxBg.png", {180, 191}));
    place(tile, sprite(strFormat("ui/seller%d.jpg", key)), {0, 35});
    place(tile, getLabel(offer.description, 20, kWhite, {}, Align::Centre, kArial), {0, 72});
    // The handler keeps the key and not the offer, because payDataList() lets other code change
    // the offers while the tile exists.
    place(tile, getButton(kGreenButton, [this, key] { _buyGoods(key); }, {.idx = key}), {0, -50});
    place(tile, getLabel(std::to_string(offer.price), 24, kWhite, {}, Align::Centre, kArial), {20, -50});
    place(tile, sprite("ui/rmbicon.png"), {-20, -50});
}

// The pointer leads into m_offers, so use it at once and do not store it. An unknown key is
// reported and gives null, which both callers test.
const GOODSLIST* CGoodsList::findOffer(int key) const {
    const auto found = m_offers.offers().find(key);
    if (found == m_offers.offers().end()) {
        reportDataError("goods error!", "Can't find goods witch index is %d", key);
        return nullptr;
    }
    return &found->second;
}

void CGoodsList::_buyGoods(int key) {
    // Stored before the lookup, so the description asked for later belongs to the latest tap. The
    // order itself carries the offer's goodsId, not this key.
    m_selectedKey = key;
    if (const GOODSLIST* offer = findOffer(key)) {
        request(Request::PaymentOrder).u32(offer->goodsId).sendAndWait();
    }
}

std::string CGoodsList::getGoodsDiscription() const {
    // Before a first tap the key is -1; when no offer has the key, the result is an empty string.
    const GOODSLIST* offer = findOffer(m_selectedKey);
    return offer ? offer->description : std::string();
}

}  // namespace tavik
