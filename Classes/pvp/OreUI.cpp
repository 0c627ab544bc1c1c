/*
 * Shows the mine's pits above a scrolling list of ores and runs the jobs started while the screen
 * is up. A start fills the pit in the shared data at once, and 0.7 s later, when the effect lands,
 * the picture, sweep and clock appear. These nodes live in m_started, and a one-second timer
 * counts their clocks down. reload() throws them away and has m_pits show the same jobs from the
 * shared data.
 */
#include "pvp/OreUI.h"

#include "core/MainScene.h"
#include "core/SoundController.h"
#include "core/Ui.h"
#include "data/User.h"
#include "engine/Audio.h"
#include "engine/Particles.h"
#include "net/Request.h"
#include "pvp/OreData.h"
#include "pvp/PitUI.h"
#include "town/TownFunctions.h"
#include "widgets/Guide.h"
#include "widgets/ListView.h"

namespace tavik {
namespace {

constexpr int kPriority = 2;
constexpr int kParticleZ = 30;
constexpr auto kStartSound = "kaicaikuangshi.mp3";
constexpr auto kCollectSound = "shouhuotongbi.mp3";

COreData& mine() {
    return *COreData::Get();
}

// Pits are 106.7 apart: pit 1 stands at x = 283 and pit 5 at 709.8.
Point pitPosition(int pit) {
    return {static_cast<float>(pit * 110 - 110) * 0.97f + 283, 467};
}

std::string incomeText(std::uint32_t coins) {
    constexpr std::uint32_t kMyriad = 10000;
    // The division rounds down, so 25999 shows as 2 in the short form, while 9999 is still written
    // out in full.
    return coins >= kMyriad ? format("KMCJ_INCOME%DW", coins / kMyriad) : std::to_string(coins);
}

std::string durationText(std::uint32_t seconds) {
    constexpr std::uint32_t kHour = 3600;
    // Both forms round down: 5400 seconds give 1 hour and 3599 give 59 minutes.
    return seconds >= kHour ? format("KMCJ_XYSJAAAA", seconds / kHour) : format("KMCJ_XYSJAAA", seconds / 60);
}

}  // namespace

bool COreUI::init() {
    Layer::init();
    loadStaticUI();
    scheduleUpdate();
    schedule(&COreUI::updateOre, 1);
    return true;
}

void COreUI::loadStaticUI() {
    request(Request::PlayerUpdate).sendAndWait();
    place(this, nineSlice("ui/tipBgForSure.jpg", kWindowSize), kWindowCentre);
    Node* frame = place(this, sprite("ui/uiback.png"), kWindowCentre, {.scale = 1.05f});
    place(frame, getButton(kCloseButton, [this] { returnbasemenu(); }, {.priority = kPriority}), {800, 510});
    place(this, sprite("ui/kuangmaicaiji.png"), {480, 570});
    m_pits = place(this, createNode<CPitUI>(), {230, 405});
    addOreList();
    // A pit id other than 0 means that a collect is still to be announced. playAnimation() needs
    // the id for its position, so it is cleared only afterwards, and clearing it keeps the
    // announcement from being repeated.
    if (scene().getPitID() != 0) {
        playAnimation();
        scene().setPitID(0);
    }
    showHints();
}

void COreUI::addOreList() {
    const auto fill = [this](TableCell* cell, int index) {
        // Ore ids are taken to run on from 1001, so index 2 looks up 1003; an id missing from the
        // data leaves its cell empty.
        if (const OREDATA* ore = mine().findOre(kFirstOreId + index)) {
            createCell(cell, *ore);
        }
    };
    m_ores = listView({.view = {720, 344},
                       .cell = {196, 337},
                       .direction = Direction::Horizontal,
                       .order = FillOrder::TopDown,
                       .count = [] { return static_cast<int>(mine().GetOrePack().size()); },
                       .fill = fill,
                       .tap = [](int) { scene().closePilotUi(); }});
    // Starts the list at the offset that update() records on every frame.
    m_ores->setContentOffset({m_fOffset, 0});
    place(this, m_ores.get(), {100, 58});
}

void COreUI::showHints() {
    constexpr int kHintsBeforeMine = 3;
    constexpr int kMinePilot = 2003;
    // Raising the count past 3 keeps this hint from showing again on the next visit.
    if (CUser::Get()->getGuideCount() == kHintsBeforeMine) {
        feebleGuide(this, {200, 200}, 90, this, {.textKey = "FEEBLEGUIDE_8", .npcAt = {170, 300}, .boxAt = {490, 345}});
        CUser::Get()->setGuideCount(kHintsBeforeMine + 1);
    }
    if (scene().getWeakGuide() == kMineHintDue || scene().getWeakGuide() == kMineHintShown) {
        scene().loadPilotUi(kMinePilot, 1, false);
        scene().setWeakGuide(kNoHint);
    }
}

void COreUI::update(float) {
    m_fOffset = m_ores->getContentOffset().x;
}

void COreUI::createCell(Node* cell, const OREDATA& ore) {
    Node* card = place(cell, nineSlice("ui/propertyBg.png", {190, 320}), {97, 176});
    place(card, sprite(ore.picture), {95, 235});
    place(card, getLabel(text("KMCJ_SY"), 23, kWhite, {150, 30}, Align::Left), {87, 138});
    place(card, sprite("ui/jinbi.png"), {88, 140});
    place(card, getLabel(incomeText(ore.income), 23, kYellow, {150, 30}, Align::Left), {185, 138});
    place(card, getLabel(durationText(ore.seconds), 20, kWhite, {200, 30}, Align::Left), {112, 100});

    constexpr Point kStartAt{97, 62};
    // A grey twin lies under the green button, so hiding the button is enough to make the start
    // look unavailable.
    place(cell, graySprite(kGreenButton.normal), kStartAt);
    place(cell, label(text("KMCJ_KS")), kStartAt);
    place(
        cell,
        getButton(kGreenButton, [this, ore] { _startMine(ore); }, {.caption = text("KMCJ_KS"), .priority = kPriority}),
        kStartAt, {.z = 10, .tag = ore.id, .visible = mine().firstEmptyPit() != nullptr});
}

void COreUI::_startMine(const OREDATA& ore) {
    scene().closePilotUi();
    // The start buttons are hidden only when the effect lands, so a tap can still come after the
    // last pit was taken.
    PITDATA* pit = mine().firstEmptyPit();
    if (!pit) {
        return;
    }
    // Filling the pit now, and not when the effect ends, makes a second tap within the 0.7 s
    // choose the next empty pit.
    pit->oreId = ore.id;
    pit->secondsLeft = ore.seconds;
    const int number = pit->number;
    m_started[number].picture = place(this, orePicture(ore.picture), pitPosition(number), {.visible = false});
    sound().playEffct(kStartSound);
    m_playedStartSound = true;

    // The flight starts near the tapped card, wherever the list is scrolled: ore 1003 gives 3 *
    // 200 - 6 = 594 plus the scroll offset.
    const Point from{static_cast<float>(ore.id % 1000 * 200 - 6) + m_ores->getContentOffset().x, 344};
    animate(place(this, particles("particles/skillUp2.plist"), from, {.z = kParticleZ}),
            sequence(moveTo(0.5f, pitPosition(number)), delay(0.2f), removeSelf()));
    // The 0.7 s match the 0.5 s flight and the 0.2 s pause after it.
    after(0.7f, [this, number, ore] {
        _startMineEffect(number);
        _startMineTime(number, ore);
    });
    request(Request::StartMining).u16(ore.id).sendAndWait();
}

void COreUI::_startMineEffect(int pit) {
    place(this, particles("particles/skillUp1.plist", {.removedWhenDone = true}), pitPosition(pit), {.z = kParticleZ});
}

void COreUI::_startMineTime(int pit, const OREDATA& ore) {
    // The pit is looked up again by number, because a package that came during the effect would
    // have cleared the map and left a pointer from _startMine() dangling.
    if (PITDATA* data = mine().findPit(pit)) {
        data->oreId = ore.id;
        data->secondsLeft = ore.seconds;
    }
    Started& started = m_started[pit];
    setShown(started.picture, true);
    started.secondsLeft = ore.seconds;
    started.sweep = place(this, miningSweep(99.999f, ore.seconds), pitPosition(pit), {.z = 20, .tag = pit});
    started.time = place(this, miningTimeLabel(ore.seconds), pitPosition(pit) - Point{0, 78}, {.z = 100});
    // With the last pit taken, the buttons on view are hidden by hand; cells filled later get the
    // right state from createCell().
    if (!mine().firstEmptyPit()) {
        for (const TableCell* cell : m_ores->visibleCells()) {
            // A cell's start button carries the id of its ore.
            setShown(cell->getChildByTag(kFirstOreId + cell->getIdx()), false);
        }
    }
}

void COreUI::updateOre() {
    for (auto& [pit, started] : m_started) {
        if (started.secondsLeft > 0) {
            // The clock falls to 0 on one tick and is hidden on the next, so the zero stays
            // readable for a second.
            setText(started.time, miningTimeText(--started.secondsLeft));
        } else {
            setShown(started.time, false);
        }
    }
}

// A pit without a job started on this screen, or whose sweep is not placed yet, gives false, so a
// missing sweep is not taken for a finished one.
bool COreUI::hasSweepEnded(int pit) const {
    const auto started = m_started.find(pit);
    return started != m_started.end() && started->second.sweep && started->second.sweep->getPercent() == 0;
}

void COreUI::setOreListLocked(bool locked) {
    m_ores->setFlagTouchMove(locked);
}

void COreUI::reload() {
    // The rebuilt pits show these themselves.
    for (const auto& [pit, started] : std::exchange(m_started, {})) {
        removeNode(started.picture);
        removeNode(started.sweep);
        removeNode(started.time);
    }
    m_pits->reload();
    m_ores->reloadData();
}

void COreUI::playAnimation() {
    // The coins are read for the message before they are set to 0 below.
    prompt(format("J_HUODEGEJINBI", mine().getCoin()));
    place(this, particles("particles/getcoin.plist", {.removedWhenDone = true}), {scene().getPitID() * 102 + 178, 447},
          {.z = kParticleZ});
    sound().playEffct(kCollectSound);
    m_playedCollectSound = true;
    mine().setCoin(0);
}

void COreUI::returnbasemenu() {
    scene().setWeakGuide(kNoHint);
    if (sound().effectsOn()) {
        audio::stopAllEffects();
        // Only sounds that this screen has played are released, and only after all effects have
        // been stopped.
        if (m_playedStartSound) {
            sound().releaseEffectSound(kStartSound);
        }
        if (m_playedCollectSound) {
            sound().releaseEffectSound(kCollectSound);
        }
    }
    scene().replaceMain();
}

}  // namespace tavik
