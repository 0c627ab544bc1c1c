/*
 * Fills the activity hall with a horizontal strip of event pictures and turns a tap on one into a
 * request to the server. The list fills its cells through loadCellSprite, and taps arrive both
 * from the list and from a button inside the cell. Both ways meet in tableCellTouched, where
 * m_acted lets the first report through and drops the second. Dungeons and treasure boxes check
 * the player's level first; the other events are requested at once.
 */
#include "events/ActivityHall.h"

#include "core/MainScene.h"
#include "core/SoundController.h"
#include "data/ActivityData.h"
#include "data/ItemTables.h"
#include "data/User.h"
#include "events/ActivityAtlas.h"
#include "net/Request.h"
#include "tables/MainTownData.h"
#include "widgets/ListView.h"

namespace tavik {
namespace {

constexpr int kButtonPriority = 2;
constexpr int kDungeonsFunction = 1103;
constexpr int kBoxesFunction = 1113;
// The table's level only greys the dungeons' picture; this one refuses the tap.
constexpr int kDungeonsLevel = 7;

// A function missing from the table is reported and gives no level. Callers must allow for that:
// askForBoxes then sends nothing, and loadCellSprite leaves the cell empty.
std::optional<int> openingLevel(int functionId) {
    if (const MAINTOWNCONFIG* function = CMainTownData::Get()->Find(functionId)) {
        return function->level;
    }
    reportDataError("card error!", "Can't find function witch id is %d in main-config.xml", functionId);
    return {};
}

// Returns true when the player may not enter, after a prompt with the level needed. The level
// itself is enough: for 7, a player at 6 is refused and one at 7 goes on.
bool refuseBelow(int level) {
    if (player().level < level) {
        prompt(format("J_DENGJIKAIFANG", level));
    }
    return player().level < level;
}

void askForDungeons() {
    if (refuseBelow(kDungeonsLevel)) {
        return;
    }
    CActivityData& activities = *CActivityData::Get();
    activities.freePackage();
    // The category is stored as well as sent, because CHuodongListNew takes its tab from
    // CActivityData when it is built.
    activities.category = CActivityData::kFirstCategory;
    request(Request::ActivityDungeons).u32(activities.category).sendAndWait();
}

void askForBoxes() {
    if (const auto level = openingLevel(kBoxesFunction); level && !refuseBelow(*level)) {
        request(Request::BoxBoard).sendAndWait();
    }
}

}  // namespace

bool CActivityHall::init() {
    Layer::init();
    loadHallUi();
    return true;
}

void CActivityHall::loadHallUi() {
    place(this, sprite("ui/tipBgForSure.jpg"), kWindowCentre, {.scale = 1.1f});
    place(this, sprite("ui/uiback.png"), kWindowCentre);
    place(this, activityPicture("huodong.png"), {480, 540});
    place(this, getButton(kCloseButton, exitHall, {.priority = kButtonPriority}), {860, 560});
    CListView* strip = listView({.view = {750, 405},
                                 .cell = {232, 405},
                                 .direction = Direction::Horizontal,
                                 .order = FillOrder::TopDown,
                                 .count = [] { return static_cast<int>(Event::Count); },
                                 .fill = [this](TableCell* cell, int index) { loadCellSprite(cell, Event{index}); },
                                 .tap = [this](int index) { tableCellTouched(Event{index}); }});
    place(this, strip, {105, 100});
}

void CActivityHall::loadCellSprite(Node* cell, Event event) {
    const auto dungeonsLevel = openingLevel(kDungeonsFunction);
    // The second lookup is skipped when the first fails, so a cell gives at most one report.
    // Either failure leaves the cell without picture and button, whatever its event is.
    const auto boxesLevel = dungeonsLevel ? openingLevel(kBoxesFunction) : std::nullopt;
    if (!boxesLevel) {
        return;
    }
    const bool locked = (event == Event::Dungeons && player().level < *dungeonsLevel) ||
                        (event == Event::TreasureBoxes && player().level < *boxesLevel);
    place(cell, activityPicture(strFormat("huodong%d.png", static_cast<int>(event)), locked), {},
          {.anchor = anchor::kBottomLeft});
    // A locked cell gets its button too, so a tap on it can still answer with the level needed.
    const auto open = [this, event] { callIconBut(event); };
    place(cell, getButton(nullptr, open, {.priority = kButtonPriority, .size = Size{200, 360}}), {111, 200}, {.z = 3});
}

void CActivityHall::ccTouchEnded(const Touch& touch) {
    TapWatchingLayer::ccTouchEnded(touch);
    // A finished tap clears the flag so that the next one can act; a touch that was no tap leaves
    // it as it was.
    m_acted = m_acted && !wasTap();
}

void CActivityHall::callIconBut(Event event) {
    if (wasTap()) {
        tableCellTouched(event);
    }
}

void CActivityHall::tableCellTouched(Event event) {
    if (std::exchange(m_acted, true)) {
        return;
    }
    sound().playEffct("20000.mp3");
    switch (event) {
        case Event::PeachFeast: return request(Request::PeachFeast).sendAndWait();
        case Event::Incense: return request(Request::Incense).sendAndWait();
        case Event::LuckyDial: return request(Request::LuckyDial).sendAndWait();
        case Event::Cornucopia: return request(Request::Cornucopia).sendAndWait();
        case Event::Dungeons: return askForDungeons();
        case Event::TreasureBoxes: return askForBoxes();
        case Event::Count: return;
    }
}

void CActivityHall::exitHall() {
    atlases::drop(kActivityAtlas);
    scene().replaceMain();
}

}  // namespace tavik
