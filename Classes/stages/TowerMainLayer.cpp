/*
 * Shows the tower's entrance from a copy of the main tower data taken at init, and sends the
 * player in when the tower is touched. The panel, the sign and the entry check all read that copy,
 * so they agree with each other but do not change while the screen is up. Entering and the ranking
 * go out as requests; the home button changes the scene directly.
 */
#include "stages/TowerMainLayer.h"

#include "core/MainScene.h"
#include "core/SoundController.h"
#include "data/User.h"
#include "net/Request.h"
#include "stages/ShinTower.h"
#include "stages/TowerLook.h"
#include "town/TownFunctions.h"
#include "widgets/Guide.h"

namespace tavik {
namespace {

constexpr int kPriority = 3;
// The tower picture is no button; ccTouchBegan tests this area instead, which spans x 367 to 597
// and y 167 to 537.
constexpr Rect kEnterRect{367, 167, 230, 370};

}  // namespace

bool CTowerMainLayer::init() {
    Layer::init();
    claimTouches(kPriority);
    getData();
    loadStaticUI();
    return true;
}

void CTowerMainLayer::loadStaticUI() {
    place(this, sprite("ui/secretBG.jpg"), {195, 320});
    place(this, getButton({"ui/home.png"}, [this] { close(); }, {.priority = kPriority}), {886, 600}, {.z = 3});
    addCell();
    addTower();
    place(this, getButton({"ranking.png"}, [this] { rank(); }, {.priority = kPriority, .atlas = kTownIconAtlas}),
          {890, 75});
    showHint();
}

void CTowerMainLayer::addCell() {
    Node* panel = place(this, nineSlice("ui/promptBoxBg.png", {220, 174}), {110, 537});
    for (const int y : {122, 79, 36}) {
        place(panel, sprite("ui/line.png"), {107, y});
    }
    place(panel, sprite("tollgate/star2.png"), {40, 145}, {.scale = 0.5f});
    // Text starts 225 to the left of the given point, so x 245 means a line that begins at 20
    // inside the panel. Only lines that need to be found later get a tag.
    const auto line = [panel](std::string_view words, Point at, Colour colour = kWhite, std::optional<Code> tag = {}) {
        addTowerText(panel, words, at, colour, 22, {.z = 1, .tag = tag});
    };
    line(format("TOWER_23", m_data.secondStarFigure), {290, 136});
    // Right-aligned in a box 450 wide centred at -75, so the number ends at x 150 and grows to the
    // left as it gets longer.
    place(panel, getLabel(std::to_string(m_data.firstStarFigure), 22, kGreen, kTowerTextBox, Align::Right), {-75, 136},
          {.z = 1});
    line(text("TOWER_6"), {245, 91});
    line(format("TOWER_9", m_data.floor), {345, 91}, kYellow);
    line(text("TOWER_7"), {245, 51}, kWhite, kEntriesCaptionTag);
    line(strFormat("%d/%d", m_data.entriesUsed, m_data.entriesAllowed), {385, 51}, kGreen, kEntriesTag);
    line(text("TOWER_24"), {245, 11});
    // Centred far enough left that the hours end inside the panel's rim.
    place(panel, getLabel("9:00-23:00", 22, kGreen, {}, Align::Centre, kArial), {155, 19}, {.z = 1});
}

void CTowerMainLayer::addTower() {
    constexpr Point kSignAt{480, 230};
    animate(place(this, sprite("ui/yellowAura.png"), kWindowCentre), repeatForever(rotateBy(6, 360)));
    animate(place(this, getCCSprite("secret07.png", kTownBuildingAtlas), kWindowCentre, {.scale = 1.5f}),
            repeatForever(sequence(moveBy(2, {0, 8}), moveBy(2, {0, -8}))));
    // The pulsing sign stands for no climb under way, the still picture for one in progress; any
    // other value leaves the tower without a sign.
    if (m_data.climbing == 0) {
        Node* sign = place(this, sprite("ui/checkpoints.png"), kSignAt);
        place(sign, sprite("ui/zhan.png"), {62, 70});
        animate(sign, repeatForever(sequence(scaleTo(1, 1.2f), scaleTo(1, 1))));
    } else if (m_data.climbing == 1) {
        place(this, sprite("ui/chuangtazhong.png"), kSignAt);
    }
}

void CTowerMainLayer::showHint() {
    constexpr int kHintDue = 40;
    constexpr Point kOffScreen{-1700, -3070};
    // Shown only when the count is exactly 40. Moving it on to 41 first keeps the hint from coming
    // back on the next visit.
    if (CUser::Get()->getGuideCount() == kHintDue) {
        CUser::Get()->setGuideCount(kHintDue + 1);
        feebleGuide(this, kWindowCentre, 90, this,
                    {.textKey = "FEEBLEGUIDE_18", .npcAt = kOffScreen, .boxAt = {490, 505}});
    }
}

bool CTowerMainLayer::ccTouchBegan(const Touch& touch) {
    if (kEnterRect.contains(touch.location)) {
        sound().playEffct("20000.mp3");
        // A climb already under way may be resumed even with no entries left: 3/3 with a climb
        // going still gets in, 3/3 without one gets the message.
        if (m_data.entriesUsed < m_data.entriesAllowed || m_data.climbing != 0) {
            request(Request::EnterTower).sendAndWait();
        } else {
            prompt(text("W_HDMAXC"));
        }
    }
    return true;
}

void CTowerMainLayer::rank() {
    CCShinTower::requestRanking(CCShinTower::kFirstTab);
}

void CTowerMainLayer::close() {
    scene().replaceMain();
}

}  // namespace tavik
