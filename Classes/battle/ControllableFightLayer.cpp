/*
 * Builds the battle screen around the field and keeps it up to date by polling. The field's
 * manager is made first, then the bars, whose parts slide or fade in once the opening splash is
 * over. From then on a timer reads two shared values of the fight: a refresh request, which
 * redraws icons, counters and lesson hints, and the outcome, which is stored in m_won before the
 * ending starts. Both are reset as they are consumed, so one signal is handled once.
 */
#include "battle/ControllableFightLayer.h"

#include "battle/FightCardIcon.h"
#include "battle/FightCardManager.h"
#include "battle/OpenFightLayer.h"
#include "battle/RunningFight.h"
#include "core/MainScene.h"
#include "core/SoundController.h"
#include "core/Ui.h"
#include "data/User.h"
#include "engine/Director.h"
#include "widgets/Guide.h"

namespace tavik {
namespace {

enum MusicTag { kFightMusic = 1, kBossMusic = 6 };

constexpr float kTopBarY = 620;

// A side's first-strike value, on a banner that slides in from its edge.
void addBanner(Node* interface, FieldSide side, int priority, const Action& wait) {
    Sprite* banner = flipped(sprite("ui/peiyuanbj.png"), side == FieldSide::Enemy);
    const float width = sizeOf(banner).width;
    // A banner 200 wide starts centred at -200, out of sight, and stops at 100, flush with the
    // edge. The enemy's does the same from the right.
    place(interface, banner, mirrored({-width, kTopBarY}, side));
    animate(banner, sequence(wait, moveTo(0.4f, mirrored({width / 2, kTopBarY}, side))));

    // Distances count from the banner's outer edge. On an enemy banner 200 wide, 10 becomes 190,
    // and the right-hand corner anchor makes the text grow inwards.
    const auto fromEdge = [&](float x) { return Point{side == FieldSide::Own ? x : width - x, 5}; };
    const Point corner = side == FieldSide::Own ? anchor::kBottomLeft : anchor::kBottomRight;
    const Sprite* caption = place(banner, sprite("ui/priority.png"), fromEdge(10), {.anchor = corner});
    // The 15 is the caption's own margin of 10 and a gap of 5.
    place(banner, label(std::to_string(priority), {.size = 22}), fromEdge(sizeOf(caption).width + 15),
          {.anchor = corner});
}

// A box of the top bar. Gives the label of its value.
Label* addCounter(Node* row, float x, std::string_view titleKey, Sprite* icon) {
    Node* box = place(row, nineSlice("ui/promptBoxBg.png", {154, 46}), {x, kTopBarY});
    const Placement byCorner{.anchor = anchor::kBottomLeft};
    const Label* title = place(box, label(text(titleKey), {.size = 22, .colour = kYellow}), {10, 10}, byCorner);
    const float iconX = 10 + sizeOf(title).width;
    place(box, icon, {iconX, 0}, byCorner);
    // The coin and the gem fill their pictures, so the count keeps a space from them, as the caption does.
    const float spaceAfterIcon = icon ? 6.0f : 0.0f;
    // With a title 60 wide and an icon 30 wide, the count starts at 10 + 60 + 30 + 6 = 106.
    return place(box, label("0", {.size = 22}), {iconX + sizeOf(icon).width + spaceAfterIcon, 10}, byCorner);
}

}  // namespace

CControllableFightLayer::CControllableFightLayer(std::shared_ptr<CFightCardTeamData> team) : m_team(std::move(team)) {
    // Reads m_team, because the parameter has already been moved from.
    sound().playBgMscByTag(m_team->boss ? kBossMusic : kFightMusic);
}

bool CControllableFightLayer::init() {
    Layer::init();
    // Must come before the interface, since the card icons are given this manager.
    m_director = place(this, make<CFightCardManager>(m_team), {}, {.z = kFieldZ});
    _initUINode(place(this, make<Node>(), {}, {.z = kInterfaceZ}));
    schedule(&CControllableFightLayer::_updateLayer, 0.03f);
    claimTouches(kBattlePriority, false);
    setKeysEnabled(true);
    return true;
}

// Also when the game ends in mid-fight: the scene that holds the fight's manager is never destroyed.
void CControllableFightLayer::onExit() {
    // The time scale belongs to the director and would outlast this layer if it were not put back.
    fight().stop();
    director().setTimeScale(1);
    Layer::onExit();
}

bool CControllableFightLayer::ccTouchBegan(const Touch& /*touch*/) {
    // A touch anywhere ends this lesson, and its hint goes with it.
    if (m_director->lesson() == BattleLesson::DropPicked) {
        m_director->setLesson(BattleLesson::None);
        removeSprogPilot(this);
    }
    return true;
}

void CControllableFightLayer::keyBackClicked() {
    scene().exitFrameAffirm();
}

void CControllableFightLayer::setCoinLabel(std::uint32_t copper) {
    setText(m_coinLabel, std::to_string(copper));
}

void CControllableFightLayer::setStoneLabel(std::uint32_t stones) {
    setText(m_stoneLabel, std::to_string(stones));
}

void CControllableFightLayer::setRoundsLabel(int round) {
    setText(m_roundsLabel, strFormat("%d/30", round));
}

Action CControllableFightLayer::afterIntro(float seconds) const {
    // The splash length depends on whether this is a boss fight, so entry animations take their
    // start from here rather than from fixed times.
    return delay(COpenFightLayer::introDelay(m_team->boss) + seconds);
}

void CControllableFightLayer::_initUINode(Node* interface) {
    _initTopBar(interface);
    _initBottomBar(interface);
}

void CControllableFightLayer::_initTopBar(Node* interface) {
    _initPriority(interface);
    _initCoinAndFightMsg(interface);
}

void CControllableFightLayer::_initPriority(Node* interface) {
    addBanner(interface, FieldSide::Own, player().firstStrike, afterIntro(0.4f));
    addBanner(interface, FieldSide::Enemy, m_team->enemyPriority, afterIntro(0.4f));

    // The mark follows the team data's own verdict on who begins, not a comparison of the two
    // banner values.
    const FieldSide first = m_team->firstMover == FirstMover::Player ? FieldSide::Own : FieldSide::Enemy;
    animate(
        place(interface, sprite("ui/xianshou.png"), mirrored({170, kTopBarY}, first), {.scale = 4, .visible = false}),
        sequence(afterIntro(0.4f), showSelf(), spawn(scaleTo(0.4f, 1), fadeIn(0.4f))));
}

void CControllableFightLayer::_initCoinAndFightMsg(Node* interface) {
    // The boxes hang on one row, which starts 46 too high, drops 9 below its place and springs
    // back, so they move as one.
    Node* row = place(interface, make<Node>(), {0, 46});
    m_coinLabel = addCounter(row, 326, "P_ZDLMHUO", sprite("ui/jinbi.png"));
    // Coins and stones share a title; the icon tells them apart.
    m_stoneLabel = addCounter(row, 634, "P_ZDLMHUO", sprite("ui/xianshi.png"));
    m_roundsLabel = addCounter(row, 480, "FIGHT_ROUNDS", nullptr);
    setRoundsLabel(1);
    row->run(sequence(afterIntro(0.8f), moveTo(0.2f, {0, -9}), moveTo(0.1f, {0, 0})));
}

void CControllableFightLayer::_initBottomBar(Node* interface) {
    _initShadow(interface);
    _initSpeedAndFightButton(interface);
    // A replay gets no icons. m_icons then stays empty and the refresh has no card to go through.
    if (!fight().isReplay()) {
        _initCardIcon(interface);
    }
}

void CControllableFightLayer::_initShadow(Node* interface) {
    animate(place(interface, nineSlice("ui/uibottomboard.png", {960, 80}), {480, -75}, {.anchor = anchor::kBottom}),
            sequence(afterIntro(0.2f), moveTo(0.2f, {480, 0})));
}

void CControllableFightLayer::_initCardIcon(Node* interface) {
    constexpr int kPitch = 114;
    Node* row = place(interface, make<Node>(), {0, -140});
    // Centres the row on 480: three cards start at 480 - 2 * 114 / 2 = 366 and stand at 366, 480
    // and 594. This holds as long as ownAlive equals the number of icons made below.
    int x = 480 - (m_team->ownAlive - 1) * kPitch / 2;
    for (int slot = 1; slot <= kSideSize; ++slot) {
        const TEAMDATA* card = m_team->card(slot);
        if (CFightCardIcon* icon = card ? CFightCardIcon::Create(*card, m_director) : nullptr) {
            m_icons[slot] = place(row, icon, {x, 0}, {.z = 1, .scale = CFightCardIcon::kRestingScale});
            // Moves on only after an icon was made, so empty slots leave no gap. The map still
            // keeps the real slot number.
            x += kPitch;
        }
    }
    row->run(sequence(afterIntro(0), moveTo(0.2f, {0, 95}), moveTo(0.2f, {0, 70})));
}

void CControllableFightLayer::_updateLayer() {
    // The request is cleared before the redraw, so one that is made during it is kept for the next
    // tick.
    if (std::exchange(fight().g_bRefrashUI, false)) {
        refreshIconsAndCounters();
        // After the icons, since a full one starts the rage lesson and no other refresh comes while the battle waits.
        showLessonHint();
    }
    if (const FightOutcome outcome = fight().g_iWinGame; outcome != FightOutcome::Running) {
        // Has to be saved first, as the shared outcome is reset on the next line. Without that
        // reset the next tick would end the fight again.
        m_won = outcome == FightOutcome::Won;
        fight().g_iWinGame = FightOutcome::Running;
        // Drops a pending refresh, which would otherwise run after the fight's data is removed.
        fight().g_bRefrashUI = false;
        fight().removeFightAndDotData();
        _fightOver();
    }
}

void CControllableFightLayer::refreshIconsAndCounters() {
    // Held to the end of the method, because the rage is read through pointers into the team's
    // data.
    const auto lock = fight().lock();
    for (const auto& [slot, icon] : m_icons) {
        // Null stands for a slot without a living card: its icon loses its colour and power and
        // takes no clicks.
        const TEAMDATA* living = m_team->livingCard(slot);
        icon->resetIconColor(living != nullptr);
        icon->resetPower(living ? static_cast<float>(living->rage) : 0);
        icon->setDisableClick(!living);
    }
    setRoundsLabel(fight().g_iRounds);
    setCoinLabel(CFightCardTeamData::getCoin);
    setStoneLabel(CFightCardTeamData::getStone);
}

void CControllableFightLayer::showLessonHint() {
    const auto hint = [this](Point target, HandSide hand, std::string_view textKey) {
        // Hints are requested again on later refreshes, so the old one is replaced instead of
        // being covered by another.
        removeSprogPilot(this);
        SprogPilot(this, target, hand, "guide/pilotnpc1.png",
                   {.textKey = textKey, .npcAt = {175, 210}, .boxAt = {504, 294}});
    };
    switch (m_director->lesson()) {
        case BattleLesson::DropShown: return hint({661, 520}, HandSide::Left, "PILOT_GETITEM");
        case BattleLesson::DropPicked: return hint({300, 600}, HandSide::Left, "PILOT_CHECKITEM");
        case BattleLesson::RageReady: return hint({370, 66}, HandSide::Above, "PILOT_USEPOWER");
        // Other lessons leave a hint that is already on screen alone.
        default: return;
    }
}

}  // namespace tavik
