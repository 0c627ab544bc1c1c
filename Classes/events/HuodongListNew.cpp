/*
 * Shows the dungeon events of one tab as a strip of plates, with terms, opening time and reward of
 * the chosen plate above it. The constructor takes entries and tab from CActivityData, and init
 * builds the screen and starts the timers. Choosing a plate goes through tableCellTouched, which
 * redraws the three boxes. From there fire asks for the fight, while change stores another tab and
 * requests its entries. The chosen index is static and outlives the screen.
 */
#include "events/HuodongListNew.h"

#include "backpack/PropsTips.h"
#include "core/MainScene.h"
#include "core/SoundController.h"
#include "core/Ui.h"
#include "data/ItemTables.h"
#include "data/User.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "net/Request.h"
#include "shop/PackRoom.h"
#include "stages/UnGotoFight.h"
#include "tables/PropsMapXML.h"
#include "widgets/ItemIcon.h"
#include "widgets/ListView.h"

namespace tavik {
namespace {

enum Tab : std::uint32_t { kFirstTab = CActivityData::kFirstCategory, kCardTab = 102, kLastTab = 103 };
enum class CellTag { Plate = 1, Highlight, FightButton, FightCaption };

constexpr int kButtonPriority = 2;
constexpr int kPlatePriority = 3;
constexpr int kPlatesInView = 4;
constexpr int kMusic = 5;
constexpr int kTipsPosition = 7;
constexpr Point kPlateAt{85, 127};
// The chosen plate's rise keeps its name clear of the strip panel's top rule.
constexpr Point kRaisedPlateAt{85, 147};

Label* leftLabel(std::string_view words, float size, Size box, Colour colour = kWhite) {
    return getLabel(words, size, colour, box, Align::Left);
}

std::string platePicture(int style) {
    constexpr int kStyles = 3;
    // Styles 0 to 2 give zd01 to zd03, and higher ones share the picture that createCell also uses
    // as highlight.
    return style < kStyles ? strFormat("tollgate/zd0%d.png", style + 1) : "tollgate/zdxz.png";
}

// The backdrop, the banner's picture and its text are named after the tab, so a category outside
// this range goes without them.
bool isTab(std::uint32_t tab) {
    return tab >= kFirstTab && tab <= kLastTab;
}

}  // namespace

CHuodongListNew::CHuodongListNew()
    : m_entries(CActivityData::Get()->GetTollPack()), m_tab(CActivityData::Get()->category) {
    // Takes back the mark that change sets before it asks for another tab.
    CActivityData::Get()->resetOnNextPage = false;
}

bool CHuodongListNew::init() {
    Layer::init();
    loadStaticUI();
    schedule(&CHuodongListNew::updateTime, 1);
    schedule(&CHuodongListNew::playerMusic, 0.5f);
    return true;
}

void CHuodongListNew::loadStaticUI() {
    if (isTab(m_tab)) {
        place(this, nineSlice(strFormat("scene/%d.jpg", m_tab), kWindowSize), kWindowCentre);
    }
    place(this, nineSlice("tollgate/panel.png", kWindowSize), kWindowCentre);
    m_stamina.addTo(this);

    const auto returnActivityHall = [] {
        // The index is reset on the way out because it would otherwise choose the same plate on
        // the next visit.
        m_iAtLocal = 0;
        scene().loadActivityHall();
    };
    place(this, getButton({"ui/home.png"}, returnActivityHall, {.priority = kButtonPriority}), {880, 597},
          {.z = 1, .tag = kHomeTag});
    for (std::uint32_t tab = kFirstTab; tab <= kLastTab; ++tab) {
        constexpr ButtonLook kTabLook{"ui/radioButton1.png", "ui/radioButton2.png", "ui/radioButton2.png"};
        // Captions count from 1, so the first tab reads FUBEN_1. The button of the open tab is
        // disabled, which keeps the player from requesting it again.
        const ButtonOptions options{.caption = text(strFormat("FUBEN_%d", tab - kFirstTab + 1)),
                                    .priority = kButtonPriority,
                                    .size = Size{118, 46},
                                    .disabled = tab == m_tab};
        place(this,
              getButton(
                  kTabLook, [this, tab] { change(tab); }, options),
              {350 + (tab - kFirstTab) * 130, 593}, {.z = 1, .tag = static_cast<Code>(tab)});
    }
    createStaticBan();
    // The boxes must be there before the strip, because createImportantBan ends by choosing a
    // plate and tableCellTouched gives up without them.
    createMapBan();
    createImportantBan();
}

void CHuodongListNew::createStaticBan() {
    Node* banner = place(this, nineSlice("ui/propertyBg.png", {918, 68}), {480, 527});
    if (isTab(m_tab)) {
        place(banner, sprite(strFormat("tollgate/%d.png", m_tab)), {107, 32});
        place(banner, leftLabel(text(strFormat("FUBEN_STRING%d", m_tab - kFirstTab + 1)), 18, {655, 35}), {544, 26});
    }
}

void CHuodongListNew::createMapBan() {
    Node* holder = place(this, nineSlice("effect/blank.png", {919, 219}), {480, 380}, {.z = 1, .tag = kHolderTag});
    m_termsBox = place(holder, nineSlice("ui/promptBoxBg.png", {320, 180}), {177, 115}, {.tag = kTermsBoxTag});
    m_openingBox = place(holder, nineSlice("ui/promptBoxBg.png", {195, 80}), {460, 164}, {.tag = kOpeningBoxTag});
    m_rewardBox = place(holder, nineSlice("ui/promptBoxBg.png", {320, 180}), {740, 115}, {.tag = kRewardBoxTag});
}

void CHuodongListNew::createImportantBan() {
    place(this, nineSlice("ui/propertyBg.png", {918, 258}), {480, 140});
    m_strip = listView({.view = {895, 260},
                        .cell = {165, 260},
                        .direction = Direction::Horizontal,
                        .order = FillOrder::TopDown,
                        .count = [this] { return static_cast<int>(m_entries.size()); },
                        .fill = [this](TableCell* cell, int index) { createCell(cell, index); },
                        .tap = [this](int index) { tableCellTouched(index); }});
    place(this, m_strip.get(), {35, 13});
    m_strip->setFlagTouchMove(std::ssize(m_entries) <= kPlatesInView);
    // The strip is scrolled before the plate is chosen, since tableCellTouched needs a cell at
    // that index. At 165 a cell, index 6 begins at 990, outside the view of 895; moved by 300 it
    // begins at 690.
    if (m_iAtLocal >= kPlatesInView) {
        m_strip->setContentOffset({-300, 0});
    }
    tableCellTouched(m_iAtLocal);
}

void CHuodongListNew::createCell(Node* cell, int index) {
    const ACTIVITY& entry = m_entries.at(index);
    // Highlight, fight button and its caption start hidden; raisePlate shows them on the chosen
    // cell by their tags.
    place(cell, sprite("tollgate/zdxz.png"), {86, 128}, {.z = 1, .tag = CellTag::Highlight, .visible = false});
    // Icon and name are children of the plate, so they rise with it.
    Node* plate = place(cell, sprite(platePicture(entry.plateStyle)), kPlateAt, {.z = 1, .tag = CellTag::Plate});
    place(plate, sprite("ui/propsBg2.png"), {72, 72});
    place(plate, sprite("icon/card/" + entry.iconName), {72, 72});
    place(plate, leftLabel(entry.name, 18, {120, 35}), {82, 153});

    const auto select = [this, index] { touchCell(index); };
    // The button without a picture covers the plate but ends above the fight button: it reaches
    // from 67 to 187, and the other is centred at 38.
    place(cell, getButton(nullptr, select, {.priority = kPlatePriority, .size = Size{120, 120}}), kPlateAt, {.z = 100});
    constexpr ButtonLook kFightLook{kGreenButton.normal, kGreenButton.pressed, kGreenButton.pressed};
    // The callback keeps a reference into m_entries, so the entries must not be added to, removed
    // or moved while cells exist. Changing them in place, as updateTime does, is fine.
    place(cell, getButton(kFightLook, [this, &entry] { fire(entry); }, {.priority = kButtonPriority}), {84, 38},
          {.z = 1, .tag = CellTag::FightButton, .visible = false});
    place(cell, sprite("ui/zhan.png"), {84, 38}, {.z = 1, .tag = CellTag::FightCaption, .visible = false});
}

void CHuodongListNew::touchCell(int index) {
    // A drag that ends on a plate must not choose it.
    if (wasTap()) {
        logLine("no:", index);
        tableCellTouched(index);
    }
}

void CHuodongListNew::tableCellTouched(int index) {
    // Also covers an empty list and a remembered index that the new list doesn't reach: there is
    // no cell then, and at() below would throw.
    if (!m_strip->cellAtIndex(index) || !m_termsBox || !m_openingBox || !m_rewardBox) {
        return;
    }
    m_iAtLocal = index;
    raisePlate(index);
    showTerms(m_entries.at(index));
    showReward(m_entries.at(index), index);
    showOpening(m_entries.at(index), index);
}

void CHuodongListNew::raisePlate(int index) {
    const ACTIVITY& entry = m_entries.at(index);
    // With 2 of 3 tries done the fight is offered; with 3 of 3, or when the event is closed, it is
    // not.
    const bool canFight = !entry.closed && entry.triesDone < entry.triesAllowed;
    // Going through the visible cells also lowers the plate chosen before and hides its button.
    for (const TableCell* cell : m_strip->visibleCells()) {
        const bool chosen = cell->getIdx() == index;
        if (Node* plate = cell->getChildByTag(CellTag::Plate)) {
            plate->setPosition(chosen ? kRaisedPlateAt : kPlateAt);
        }
        setShown(cell->getChildByTag(CellTag::Highlight), chosen);
        setShown(cell->getChildByTag(CellTag::FightButton), chosen && canFight);
        setShown(cell->getChildByTag(CellTag::FightCaption), chosen && canFight);
    }
}

void CHuodongListNew::showTerms(const ACTIVITY& entry) {
    // The box is emptied first because its labels are built anew for each choice.
    m_termsBox->removeAllChildren();
    place(m_termsBox, leftLabel(entry.description, 18, {300, 65}), {160, 140}, {.tag = 1});
    place(m_termsBox, leftLabel(text("FUBEN_TZCS"), 20, {110, 28}), {62, 65}, {.tag = 2});
    place(m_termsBox, leftLabel(strFormat("%d/%d", entry.triesDone, entry.triesAllowed), 20, {110, 28}, kGreen),
          {150, 65}, {.tag = 3});
    place(m_termsBox, leftLabel(text("FUBEN_XHTL") + std::to_string(entry.staminaCost), 20, {110, 28}), {230, 65},
          {.tag = 4});
    place(m_termsBox, leftLabel(text("FUBEN_HDTQ") + std::to_string(entry.coins), 20, {300, 28}), {155, 30},
          {.tag = 5});
    place(m_termsBox, leftLabel(text("FUBEN_HDJY") + std::to_string(entry.exp), 20, {300, 28}), {324, 30}, {.tag = 6});
}

void CHuodongListNew::showReward(const ACTIVITY& entry, int index) {
    m_rewardBox->removeAllChildren();
    // The old frame has just been removed, so it must not answer touches any more. It stays null
    // unless goods are shown below, and m_rewardId counts just while it is set.
    m_rewardFrame = nullptr;
    if (m_tab == kCardTab || m_tab == kLastTab) {
        // These tabs describe the reward in words instead of showing goods. The index counts from
        // 0, so the third plate of the card tab reads FUBEN_CDF2.
        const std::string key = strFormat(m_tab == kCardTab ? "FUBEN_CDF%d" : "FUBEN_HGS%d", index);
        place(m_rewardBox, leftLabel(text("FUBEN_HJLHD"), 20, {300, 65}), {258, 134}, {.tag = 1});
        place(m_rewardBox, getLabel(text(key), 21, kYellow, {300, 65}), {172, 70}, {.tag = 4});
        return;
    }
    place(m_rewardBox, leftLabel(text("FUBEN_BDHD"), 20, {300, 65}), {278, 134}, {.tag = 1});
    const bool hasGoods = entry.rewardId != 0 && entry.rewardKind == ItemKind::Goods;
    // When the entry has no goods, or the table doesn't know them, the box keeps just its heading.
    if (const PROPSMAPXML* goods = hasGoods ? CPropsMapXML::Get()->Find(entry.rewardId) : nullptr) {
        m_rewardId = entry.rewardId;
        m_rewardFrame = place(m_rewardBox, sprite(getBoxNameBytag(goods->quality)), {170, 62}, {.tag = 2});
        place(m_rewardBox, sprite("icon/goods/" + goods->iconName), {170, 62}, {.tag = 3});
        place(m_rewardBox, getLabel(goods->name, 18, kWhite, {300, 65}), {172, 100}, {.tag = 4});
    }
}

void CHuodongListNew::showOpening(const ACTIVITY& entry, int index) {
    m_openingBox->removeAllChildren();
    if (entry.closed) {
        place(m_openingBox, leftLabel(text("FUBEN_GB"), 20, {300, 65}, kRed), {233, 35}, {.tag = 2});
        place(m_openingBox, sprite("ui/lock.png"), {33, 32}, {.tag = 3});
    } else {
        place(m_openingBox, leftLabel(text("FUBEN_KQ"), 20, {300, 65}, kGreen), {213, 35}, {.tag = 2});
    }
    // The clock starts from the entry's remaining time, which updateTime keeps current. An entry
    // that came with 3600 seconds and is chosen a minute later starts at about 3540.
    CTimeManager* clock = CTimeManager::instance2(this, static_cast<float>(entry.secondsLeft), index, entry.closed,
                                                  ClockStyle::HoursMinutes);
    clock->getTimeLabel()->setFontSize(32);
    place(m_openingBox, clock, entry.closed ? Point{-8, 4} : Point{-28, -2}, {.tag = 1});
}

void CHuodongListNew::ccTouchEnded(const Touch& touch) {
    TapWatchingLayer::ccTouchEnded(touch);
    // The frame is set just for a goods reward, so elsewhere the touch does nothing more here.
    if (m_rewardFrame && m_rewardFrame->containsWorldPoint(touch.location)) {
        const std::string name = itemLook(ItemKind::Goods, m_rewardId).name;
        scene().replacePropsTips({.name = name, .goodsId = m_rewardId, .position = kTipsPosition});
    }
}

void CHuodongListNew::change(std::uint32_t tab) {
    // The index belongs to the old tab's list, so the next one starts at its first plate.
    m_iAtLocal = 0;
    // Stops the countdown and the wait for music while the new tab is on its way.
    unscheduleAll();
    // The first tap sets the flag and goes on; later ones on this screen stop here, so one request
    // is sent.
    if (std::exchange(m_tabRequested, true)) {
        return;
    }
    CActivityData::Get()->resetOnNextPage = true;
    // Stored before the request, because the next screen's constructor reads its tab from here.
    CActivityData::Get()->category = tab;
    request(Request::ActivityDungeons).u32(tab).sendAndWait();
}

void CHuodongListNew::fire(const ACTIVITY& entry) {
    // Room for the reward is checked before stamina: the card tab needs space for cards, the
    // others for goods.
    if (refuseFullPack(m_tab == kCardTab ? ItemKind::Card : ItemKind::Goods)) {
        return;
    }
    // Stamina equal to the cost is enough. The client doesn't deduct it here.
    if (player().stamina < entry.staminaCost) {
        CUnGotoFight::instance(this);
    } else {
        request(Request::StageFight).u32(entry.id).sendAndWait();
    }
}

void CHuodongListNew::updateTime() {
    for (ACTIVITY& entry : m_entries) {
        // Runs once a second for all entries, not just the chosen one, and stops at zero, so no
        // time turns negative.
        entry.secondsLeft -= entry.secondsLeft > 0 ? 1 : 0;
    }
}

// The previous screen's music may play to its end first.
void CHuodongListNew::playerMusic() {
    if (!audio::isMusicPlaying()) {
        sound().playBgMscByTag(kMusic, true, true);
        // The timer has done its work once the music has started.
        unschedule(&CHuodongListNew::playerMusic);
    }
}

}  // namespace tavik
