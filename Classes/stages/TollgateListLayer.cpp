/*
 * Builds the screen for one map's stages from the shared CTollgateData, then runs it through one
 * funnel: opening the screen, a tap on the strip and the tutorial all end in seleteNode. That
 * method swaps the details, moves the highlight and writes the choice back to CTollgateData, where
 * the next opening of the screen finds it. Touches feed two flags: m_touchMoved blocks selection
 * during a drag, and m_tapped records whether the last touch stayed in place. The tabs and the
 * home button leave by a request or a change of scene.
 */
#include "stages/TollgateListLayer.h"

#include <cmath>

#include "core/MainScene.h"
#include "data/TollgateData.h"
#include "data/User.h"
#include "lineup/LineupGuide.h"
#include "net/Request.h"
#include "stages/MapMusic.h"
#include "stages/StageRules.h"
#include "tables/WorldConfig.h"
#include "town/TownFunctions.h"
#include "widgets/ItemTips.h"
#include "widgets/ListView.h"

namespace tavik {
namespace {

constexpr int kTouchPriority = 1;  // ahead of the cells' buttons, which ask whether the touch was a tap
constexpr int kAwardCells = 2;
// The strip is 885 wide and a cell 162, so five cells (810) fit whole and index 4 is the last of
// them.
constexpr int kLastCellInView = 4;
constexpr Size kCell{162, 268};

}  // namespace

bool CTollgateListLayer::init() {
    Layer::init();
    const int step = player().guideStep;
    // Must come before the UI is built, because showFirstSelection reads the open index that this
    // sets. breakGuide comes after it, as it needs the home button and the cells to exist.
    errorCustoms(step);
    loadTollgateUi();
    if (step != 0) {
        breakGuide(step);
    }
    return true;
}

void CTollgateListLayer::onExit() {
    Layer::onExit();
    removeAllChildren();
    textures::drop("ui/tipBgForSure.jpg");
}

void CTollgateListLayer::loadTollgateUi() {
    CTollgateData& data = *CTollgateData::Get();
    // An empty pack has no first stage to take the area from, so the id of the name picture stands
    // in.
    m_mapId = data.GetTollPack().empty() ? data.getNameIdIcon() : areaOfStage(data.GetTollPack().front().id);

    m_home = getButton({"ui/home.png"}, [this] { btnCloseCallBack(); }, {.priority = kButtonPriority});
    place(this, m_home.get(), {880, 595}, {.z = 3, .tag = Tag::Home});
    m_stamina.addTo(this);
    addTabs();
    addHead();
    place(this, sprite(strFormat("scene/%d.jpg", data.GetFightMapId())), kWindowCentre, {.z = -1, .scale = 1.1f});
    place(this, sprite("tollgate/panel.png"), kWindowCentre, {.z = -1});
    place(this, nineSlice("ui/s9panel.png", {919, 268}), {480, 142});

    // The count is asked for through a callback, so it follows the pack. The award cells come
    // after the stages: with 10 stages, indexes 10 and 11 are awards.
    m_table = listView({.view = {885, 268},
                        .cell = kCell,
                        .direction = Direction::Horizontal,
                        .count = [&data] { return static_cast<int>(data.GetTollPack().size()) + kAwardCells; },
                        .fill = [this](TableCell* cell, int index) { createCell(cell, index); },
                        .tap = [this](int index) { seleteNode(index); }});
    place(this, m_table.get(), {35, 12}, {.z = 3});
    showFirstSelection();
}

void CTollgateListLayer::addTabs() {
    const auto addTab = [this](std::string_view key, float x, Tag tag, std::string_view disabledPicture,
                               OnClick onClick) {
        const ButtonLook look{"ui/radioButton1.png", "ui/radioButton2.png", disabledPicture};
        return place(this, getButton(look, std::move(onClick), {.caption = text(key), .priority = kButtonPriority}),
                     {x, 590}, {.z = 20, .tag = tag});
    };
    const StageListTabs tabs = stageListTabs(m_mapId, player().eliteArea);
    m_commonTab = addTab("W_PUTONG", 415, Tag::CommonTab, "ui/radioButton2.png", [this] { commonList(); });
    m_eliteTab = addTab("W_JINGYING", 547, Tag::EliteTab,
                        tabs.eliteLocked ? "ui/radioButton3.png" : "ui/radioButton2.png", [this] { eliteList(); });
    m_commonTab->setDisable(tabs.commonPressed);
    m_eliteTab->setDisable(tabs.elitePressed);
    m_eliteTab->setVisible(tabs.eliteShown);
}

void CTollgateListLayer::addHead() {
    place(this, nineSlice("ui/propertyBg.png", {919, 65}), {480, 535});
    if (const WORLDCONFIG* area = CWorldConfig::Get()->Find(commonTwinOf(m_mapId))) {
        place(this, getLabel(area->headText, 19, kWhite, {700, 50}, Align::Left, kArial), {580, 520});
    }
    place(this, sprite(strFormat("tollgate/%d.png", CTollgateData::Get()->getNameIdIcon())), {128, 532});
}

void CTollgateListLayer::showFirstSelection() {
    CTollgateData& data = *CTollgateData::Get();
    const int count = static_cast<int>(data.GetTollPack().size());
    const int open = data.GetOpenIdx();
    const int fought = data.getFightIdx();
    // Kept aside before any selection, because seleteNode overwrites the fight index and still has
    // to compare with the old one.
    data.setBackFightIdx(fought);

    const int newest = open == CTollgateData::kAllPassed ? count - 1 : open;
    const int first = fought == CTollgateData::kNoStage ? newest : fought;
    const bool scrolls = open > kLastCellInView && count > kLastCellInView + 1 && first > kLastCellInView;
    // Puts the left edge of the chosen cell at 729 in the view, so its right edge (891) lies about
    // at the view's end. For index 5 the offset is 729 - 810 = -81.
    m_table->setContentOffset({scrolls ? 729 - kCell.width * static_cast<float>(first) : 0, 0});
    after(0.2f, [this, first] { seleteNode(first); });
    // The tutorial's stage is selected at once instead of after the delay. If no stage was fought,
    // the delayed call aims at the same index and changes nothing more.
    if (const auto guided = guidedStageIndex(player().guideStep)) {
        seleteNode(*guided);
    }
}

// Does nothing for a cell that is not loaded, so callers may pass an index that is out of view.
void CTollgateListLayer::seleteNode(int index) {
    if (!m_table->cellAtIndex(index)) {
        return;
    }
    // The first call that finds its cell turns on touch handling and starts the tries at music. It
    // stands before the early return below, so that a refused selection still does both.
    if (!isTouchEnabled()) {
        claimTouches(kTouchPriority, false);
        schedule(&CTollgateListLayer::playerMusic, 0.1f, {.repeat = kMapMusicRetries});
    }
    if (m_fightRequested || m_touchMoved || index == m_selected) {
        return;
    }
    // The icons belong to the details, so both go together; otherwise ccTouchEnded would go on
    // testing touches against the drops of the previous stage.
    removeNode(m_details);
    m_details = nullptr;
    m_dropIcons.clear();

    // After a win at the newest stage the list moves on; after any other it stays where it was.
    CTollgateData& data = *CTollgateData::Get();
    const bool movesOn = data.getBackFightIdx() != index && data.GetOpenIdx() == index;
    // With stage 5 fought and 6 open, selecting 6 stores kNoStage, and the next opening goes to
    // whatever stage is newest by then. Selecting 3 stores 3, and the next opening returns there.
    data.setFightIdx(movesOn ? CTollgateData::kNoStage : index);
    data.setChosenIdx(index);

    markSelected(baseOf(m_selected, Tag::StageBase), false);
    m_selected = index;
    // An award cell has no stage base, so its index, which lies past the end of the pack, never
    // reaches at().
    if (Node* base = baseOf(index, Tag::StageBase)) {
        markSelected(base, true);
        base->run(sequence(moveBy(0.01f, {0, 10}), moveBy(0.01f, {0, -10})));
        showDetails(data.GetTollPack().at(index));
    }
}

bool CTollgateListLayer::ccTouchBegan(const Touch&) {
    m_tapped = false;
    return true;
}

void CTollgateListLayer::ccTouchMoved(const Touch&) {
    m_touchMoved = true;
}

void CTollgateListLayer::ccTouchEnded(const Touch& touch) {
    // The slack holds for each axis by itself: a touch that ends (6, -8) from its start is a tap,
    // one that ends (9, 0) away is not.
    constexpr float kTapSlack = 8;
    constexpr int kDropTipsPosition = 2;
    const Point travelled = touch.location - touch.start;
    m_touchMoved = false;
    m_tapped = std::abs(travelled.x) <= kTapSlack && std::abs(travelled.y) <= kTapSlack;
    for (const auto& [icon, drop] : m_dropIcons) {
        if (icon->isShown() && icon->worldBox().contains(touch.location)) {
            return showItemTips(drop.gainType, drop.id, this, kDropTipsPosition, drop.name);
        }
    }
}

void CTollgateListLayer::commonList() {
    // A disabled tab is also how the current one is shown, so the pair is switched right away,
    // before the answer arrives.
    m_eliteTab->setDisable(false);
    m_commonTab->setDisable(true);
    request(Request::StageList).u32(static_cast<std::uint32_t>(commonTabArea(m_mapId))).sendAndWait();
}

void CTollgateListLayer::eliteList() {
    m_commonTab->setDisable(false);
    m_eliteTab->setDisable(true);
    request(Request::StageList).u32(static_cast<std::uint32_t>(eliteTabArea(m_mapId))).sendAndWait();
}

void CTollgateListLayer::playerMusic() {
    // Runs every 0.1 seconds until the music has started or the retries are used up.
    if (startMapMusicIfQuiet()) {
        unschedule(&CTollgateListLayer::playerMusic);
    }
}

void CTollgateListLayer::btnCloseCallBack() {
    // Outside the tutorial the way back is the area map. During it the player goes to the main
    // scene, and the town music is started here.
    if (player().guideStep == 0) {
        return scene().replaceAreaMap();
    }
    scene().replaceMain();
    sound().playBgMscByTag(kTownMusic, true, true);
}

// The tutorial decides which stage is next, whatever the server last said.
void CTollgateListLayer::errorCustoms(int step) {
    if (const auto guided = guidedStageIndex(step)) {
        CTollgateData::Get()->setOpenIdx(*guided);
    }
}

void CTollgateListLayer::breakGuide(int step) {
    constexpr int kPointAtChallenge = 2;
    constexpr int kPointAtHome = 3;
    const auto guided = guidedStageIndex(step);
    if (!guided) {
        scene().loadPilotUi(step - 1, kPointAtHome, true);
        return raiseForGuide(m_home);
    }
    scene().loadPilotUi(step, kPointAtChallenge, true);
    // The base is null if the guided cell is not loaded; the pointer is then shown with no button
    // raised.
    if (const Node* base = baseOf(*guided, Tag::StageBase)) {
        raiseForGuide(base->getChildByTag<CCButton>(Tag::Challenge));
    }
}

}  // namespace tavik
