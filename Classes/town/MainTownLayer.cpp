/*
 * Runs the town screen. init() sets up the scenery and the bottom bar behind a button that covers
 * the window, then update() adds the other buttons one by one; after the last of them the cover
 * goes and the guide may begin. From the first frame on, update() also moves the scenery, closes
 * sub-menus when a touch landed elsewhere and refreshes the pavilion's countdown. Taps pass
 * through acceptsTap() before they reach a screen or a request. Buttons are found by their ids,
 * which serve as tags under the parent they were placed on.
 */
#include "town/MainTownLayer.h"

#include <array>

#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/RankingData.h"
#include "data/User.h"
#include "engine/Random.h"
#include "net/Request.h"
#include "town/SysSetLayer.h"

namespace tavik {
namespace {

// Drawing order from back to front. The hub lies above the menu that slides beneath it.
enum Depth { kBackZ, kStripZ, kFrontZ, kMenuZ, kHubZ };

constexpr int kBlockingPriority = -131;
// These three counts steer the loading and must match the runs of ids that begin at Tasks, Recruit
// and Lineup.
constexpr int kTopButtons = 6;
constexpr int kBuildings = 8;
constexpr int kBottomButtons = 6;

constexpr float kFrontParallax = 1.3333335f;
constexpr float kBackParallax = 0.46006945f;
constexpr float kBackLayerX = -88.4f;

constexpr int kCloudCount = 25;
constexpr int kCloudsStartX = -50;
constexpr int kCloudsEndX = 1970;

constexpr Point kHubAt{904, 54};
constexpr Point kMenuSlide{800, 0};
constexpr float kClosedHubAngle = -45;

// Stages of the light hints that lead to soul refining.
constexpr int kRefiningHintDue = 10;
constexpr int kRefiningHintFollowed = 11;

// Works only while the ids of a group follow one another without gaps.
TownId nth(TownId first, int index) {
    return static_cast<TownId>(static_cast<int>(first) + index);
}

// Gives null for an id that has no table entry.
CCButton* menuButton(TownId id, OnClick onClick) {
    const MAINTOWNCONFIG* function = townFunction(id);
    if (!function) {
        return nullptr;
    }
    return getButton({function->picture}, std::move(onClick),
                     {.priority = kTownButtonPriority, .id = id, .pressOverlay = true, .atlas = kTownIconAtlas});
}

// Derived from the button's id, so showBadge() can work it out again from the button alone: id 7
// gives tag 71.
int badgeTag(TownId id) {
    return static_cast<int>(id) * 10 + 1;
}

bool hasNews(TownId id) {
    const PlayerBadges& badges = CUser::Get()->getPlayerMsg();
    // Every id other than Tasks and Rewards is answered from the mail count, so only those two and
    // Mail should be passed.
    return (id == TownId::Tasks ? badges.tasks : id == TownId::Rewards ? badges.rewards : badges.mail) != 0;
}

void addBadge(Node* button, TownId id) {
    // The badge is always created and merely hidden when there is no news, so later changes only
    // switch its visibility.
    place(button, sprite("ui/newmsg.png"), {-30, 30}, {.z = 2, .tag = badgeTag(id), .visible = hasNews(id)});
}

void showBadge(const CCButton* button, bool shown) {
    if (button) {
        setShown(button->getChildByTag(badgeTag(static_cast<TownId>(button->getId()))), shown);
    }
}

void addGlow(Node* button) {
    // The two halves of the pulse take 3 seconds together, as long as one full turn, so the loop
    // repeats without a jump.
    const Action pulse = sequence(scaleTo(1.5f, 1.3f), scaleTo(1.5f, 1));
    animate(place(button, sprite("ui/taskeffect.png"), {}, {.z = -1}), repeatForever(spawn(rotateBy(3, 360), pulse)));
}

void _task() {
    scene().taskData();
    scene().replaceTaskManage();
    request(Request::MainTasks).sendAndWait();
}

void _reward() {
    scene().replaceRewardLayer();
    request(Request::RewardList).u8(1).sendAndWait();
}

void _rankList() {
    // The tab is chosen before the request goes out, so the rankings start from the arena.
    CRankingData::Get()->tab = RankingTab::Arena;
    request(Request::ArenaRanking).sendAndWait();
}

void _shop() {
    request(Request::ItemStore).sendAndWait();
    scene().shopManage(ShopTab::ItemStore);
}

void _friend() {
    request(Request::FriendList).sendAndWait();
    scene().friendData();
}

void _refine() {
    // Only a hint that is due moves on, from 10 to 11; any other stage stays as it is.
    if (CUser::Get()->getGuideCount() == kRefiningHintDue) {
        CUser::Get()->setGuideCount(kRefiningHintFollowed);
    }
    scene().replaceForgeMonster(SoulHint::None);
}

void _message() {
    request(Request::PlunderMessages).sendAndWait();
    scene().mailOrMessageData();
}

void _system() {
    CSysSetLayer::instance();
}

void _chat() {
    request(Request::EnterChat).sendAndWait();
    scene().chatData();
    scene().replaceWorldChatRoom(ChatEntrance::Town);
}

}  // namespace

bool CMainTownLayer::init() {
    Layer::init();
    // Covers the window with an empty click handler while the buttons load; _loadUiWithFrame()
    // removes it after the last one.
    m_pVirtualButton =
        place(this, getButton(nullptr, [] {}, {.priority = kBlockingPriority, .size = kWindowSize}), kWindowCentre);
    const bool friendGuideDue = player().guideState == GuideState::None && hasJustOpened(TownId::Friends);
    // The menu starts open for a guide because the friends button and several targets of the main
    // guide lie in it. _newFunction() may still open it, so both must come before
    // _initBottomBar().
    m_bIsTurnOn = player().guideStep != 0 || friendGuideDue;
    _newFunction();
    addScenery();
    _initBottomBar();
    scheduleUpdate();
    return true;
}

void CMainTownLayer::addScenery() {
    m_pMiddleLayer = sprite("ui/secretMG.png");
    // Without this picture there is no strip, and m_pBuildingLayer stays null. The code that uses
    // it checks for that.
    if (m_pMiddleLayer) {
        m_pMiddleLayer->setAnchor(anchor::kBottomLeft);
        m_pBuildingLayer = place(this, createNode<CBuildingLayer>(m_pMiddleLayer.get()), {}, {.z = kStripZ});
    }
    m_pFrontLayer = place(this, sprite("ui/secretFG.png"), {}, {.z = kFrontZ, .anchor = anchor::kBottomLeft});
    m_pBackLayer =
        place(this, sprite("ui/secretBG.jpg"), {kBackLayerX, 0}, {.z = kBackZ, .anchor = anchor::kBottomLeft});
    addClouds();
    // Lines up the front and back layers with the strip before the first frame is drawn.
    followStrip();
}

void CMainTownLayer::addClouds() {
    // Each cloud picture gets one batch, since the sprites of a batch share its texture.
    const auto addBatch = [this](const char* picture) {
        return place(m_pBackLayer, spriteBatch(picture), {}, {.z = 8});
    };
    const std::array kinds{addBatch("scene/cloudA.png"), addBatch("scene/cloudB.png"), addBatch("scene/cloudC.png")};
    const Action comeAndGo = repeatForever(sequence(fadeIn(3), delay(2), fadeOut(3), delay(2)));
    Random random(randomSeed());
    for (int i = 0; i < kCloudCount; ++i) {
        // A cloud whose batch is missing is left out, so there may be fewer than 25.
        if (SpriteBatch* kind = kinds.at(static_cast<std::size_t>(random.below(3)))) {
            const Point at{kCloudsStartX + random.below(kCloudsEndX - kCloudsStartX), random.below(320)};
            // Clouds begin fully transparent because their shared action starts with a fade in.
            // One round takes 10 seconds.
            m_pClouds.emplace_back(place(kind, sprite(kind->getTexture()), at, {.tag = i, .opacity = 0}))
                ->run(comeAndGo);
        }
    }
}

void CMainTownLayer::_initBottomBar() {
    if (Node* board = place(this, sprite("ui/uibottomboard.png"), {0, 20}, {.z = kMenuZ, .anchor = anchor::kLeft})) {
        board->setScaleX(24);
    }
    // A closed menu starts 800 to the right of its open position, and its buttons move with it as
    // its children.
    m_pBottomMenu = place(this, make<Node>(), m_bIsTurnOn ? Point{} : kMenuSlide, {.z = kMenuZ});
    m_pHub = place(this, frameSprite("hub.png"), kHubAt, {.z = kHubZ, .rotation = m_bIsTurnOn ? 0 : kClosedHubAngle});
    // The hub's picture only turns; a separate button without a picture takes the taps. It borrows
    // the picture's size, or 105 by 105 if the picture is missing.
    const ButtonOptions hub{.priority = CBuildingLayer::kPriority, .size = m_pHub ? sizeOf(m_pHub) : Size{105, 105}};
    place(this,
          getButton(
              nullptr, [this] { _switchButtonClick(); }, hub),
          kHubAt, {.z = kHubZ});
    place(this, getButton({"talk.png"}, _chat, {.priority = kTownButtonPriority, .atlas = kTownIconAtlas}), {56, 99},
          {.z = kHubZ});
}

void CMainTownLayer::update(float /*seconds*/) {
    if (isLoading()) {
        _loadUiWithFrame();
    }
    moveScenery();
    // Reads and clears the flag in one step, so one touch closes the menus once.
    if (std::exchange(g_bIsTouchOtherPlace, false)) {
        closeSubMenus();
    }
    if (m_pavilionMenu.isOpen()) {
        _updateCDTime();
    }
}

void CMainTownLayer::moveScenery() {
    followStrip();
    for (Node* cloud : m_pClouds) {
        const float x = cloud->getPosition().x;
        // Clouds move one unit a frame, whatever the frame time, and start again at -50 after
        // reaching 1970. This comes on top of the back layer's own shift.
        cloud->setPositionX(x < kCloudsEndX ? x + 1 : kCloudsStartX);
    }
}

// The front moves faster than the strip and the back slower, which gives depth: at an offset of
// -300 the front stands at about -400 and the back at about -226, its own -88.4 included.
void CMainTownLayer::followStrip() {
    const float offset = m_pBuildingLayer ? m_pBuildingLayer->offset() : 0;
    if (m_pFrontLayer) {
        m_pFrontLayer->setPositionX(offset * kFrontParallax);
    }
    if (m_pBackLayer) {
        m_pBackLayer->setPositionX(offset * kBackParallax + kBackLayerX);
    }
}

// One button a frame, so that the town shows at once.
void CMainTownLayer::_loadUiWithFrame() {
    // Pieces 0 to 5 are the top row, 6 to 13 the buildings and 14 to 19 the bottom menu. Piece 8,
    // for example, is the third building, two ids after Recruit.
    const int piece = m_nLoadIndex++;
    if (piece < kTopButtons) {
        _loadTopUI(nth(TownId::Tasks, piece));
    } else if (piece < kTopButtons + kBuildings) {
        _loadBuilding(nth(TownId::Recruit, piece - kTopButtons));
    } else {
        _loadBottomUI(nth(TownId::Lineup, piece - kTopButtons - kBuildings));
    }
    // True once, when the count reaches 20. The guide waits until now because it looks up and
    // raises buttons of all three groups.
    if (m_nLoadIndex == kTopButtons + kBuildings + kBottomButtons) {
        removeNode(m_pVirtualButton);
        m_pVirtualButton = nullptr;
        _processPilot();
    }
}

void CMainTownLayer::_loadTopUI(TownId id) {
    const int column = static_cast<int>(id) - static_cast<int>(TownId::Tasks);
    CCButton* button = menuButton(id, [this, id] { _topButtonClick(id); });
    // The row grows from right to left in steps of 100, so the third button stands at x 704.
    place(this, button, {904 - column * 100, 584}, {.z = kMenuZ, .tag = id});
    if (id == TownId::Rewards || id == TownId::ActivityHall) {
        addGlow(button);
    }
    if (id == TownId::Tasks || id == TownId::Rewards) {
        addBadge(button, id);
    }
}

void CMainTownLayer::_loadBottomUI(TownId id) {
    CCButton* button = menuButton(id, [this, id] { _menuButtonClick(id); });
    place(m_pBottomMenu, button, bottomMenuSlot(id), {.tag = id});
    if (id == TownId::Mail) {
        addBadge(button, id);
    }
}

// The pavilion stands on the front layer and so moves faster than the other buildings, which are
// on the strip. Ids that aren't buildings are taken to be in the bottom menu. The result is null
// if that layer's picture was missing.
Node* CMainTownLayer::parentOf(TownId id) const {
    if (id == TownId::Pavilion) {
        return m_pFrontLayer;
    }
    return isBuildingId(static_cast<int>(id)) ? m_pMiddleLayer : m_pBottomMenu;
}

CCButton* CMainTownLayer::buttonOf(TownId id) const {
    // Ids before Recruit are the top row, placed directly on this layer, so this relies on the
    // order of the ids. A button not loaded yet gives null.
    const Node* parent = id < TownId::Recruit ? this : parentOf(id);
    return parent ? parent->getChildByTag<CCButton>(id) : nullptr;
}

// A button that isn't loaded yet is skipped here; it reads the news itself when it is created.
void CMainTownLayer::resetMsg() {
    for (const TownId id : {TownId::Tasks, TownId::Rewards, TownId::Mail}) {
        showBadge(buttonOf(id), hasNews(id));
    }
}

void CMainTownLayer::_switchButtonClick() {
    m_bIsTurnOn = !m_bIsTurnOn;
    // The hub turns in the same 0.2 seconds in which the menu slides.
    animate(m_pHub, rotateTo(0.2f, m_bIsTurnOn ? 0 : kClosedHubAngle));
    m_pBottomMenu->run(moveTo(0.2f, m_bIsTurnOn ? Point{} : m_pBottomMenu->getPosition() + kMenuSlide));
}

bool CMainTownLayer::acceptsTap(TownId id) const {
    // While the strip is moving, a touch belongs to the swipe, so it is refused without a message.
    if (m_pBuildingLayer && m_pBuildingLayer->isMove()) {
        return false;
    }
    const MAINTOWNCONFIG* function = townFunction(id);
    if (function && isLocked(*function)) {
        prompt(format("NF_DJ%DJKQ", function->level));
        return false;
    }
    // The monster on the altar is let through by its id and needs no table entry; other ids
    // without one are refused.
    return function || id == TownId::AltarMonster;
}

void CMainTownLayer::_topButtonClick(TownId id) {
    if (!acceptsTap(id)) {
        return;
    }
    // The badge goes as soon as the tap is accepted and can return with resetMsg(). A tap on a
    // locked button leaves it alone.
    showBadge(buttonOf(id), false);
    switch (id) {
        case TownId::Tasks: return _task();
        case TownId::Rewards: return _reward();
        case TownId::ActivityHall: return scene().loadActivityHall();
        case TownId::Rankings: return _rankList();
        case TownId::Shop: return _shop();
        case TownId::Recharge: return request(Request::RechargeOffers).sendAndWait();
        default: return;
    }
}

void CMainTownLayer::_menuButtonClick(TownId id) {
    if (!acceptsTap(id)) {
        return;
    }
    showBadge(buttonOf(id), false);
    switch (id) {
        case TownId::Lineup: return openOwnLineup();
        case TownId::Backpack: return scene().replaceBackpack(BackpackTab::Cards);
        case TownId::Friends: return _friend();
        case TownId::SoulRefining: return _refine();
        case TownId::Mail: return _message();
        case TownId::Settings: return _system();
        default: return;
    }
}

void CMainTownLayer::onExit() {
    Layer::onExit();
    // A hint lasts for one visit, so leaving the town settles what remains of it.
    dropWeakGuide();
}

}  // namespace tavik
