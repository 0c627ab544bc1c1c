/*
 * Shows a floor of the tower and works through what is still owed there before the opponents
 * appear. startPendingStep picks one step: claim the award, ask for the buff offer, or go on
 * through updateData, which either asks to continue or calls moveTower. moveTower plays the climb
 * if there was one, and callFun then adds the opponents. The climbed flag in CTowerData ties this
 * together: it sets the height of plates and opponents and is cleared only once they stand. Two
 * timers make and move the clouds independently of all this.
 */
#include "stages/TowerLayer.h"

#include "data/User.h"
#include "engine/Random.h"
#include "net/Request.h"
#include "stages/StageLook.h"
#include "stages/StageRules.h"
#include "stages/TowerLook.h"

namespace tavik {
namespace {

constexpr int kPriority = -19;
constexpr Size kTable{428, 68};
constexpr float kFloorHeight = 319;
constexpr float kFastCloud = 0.8f;
constexpr float kSlowCloud = 0.7f;
constexpr std::array<std::string_view, 2> kCloudPictures{"scene/cloudB.png", "scene/cloudC.png"};

void requestStep(TowerStep step) {
    request(Request::ContinueTower).u8(step).sendAndWait();
}

/// The name comes from the server, so it must not lead out of the folder.
Sprite* portrait(const std::string& name) {
    // Refuses an empty name, any slash and any double dot: hero.png passes, ../hero.png gives
    // null.
    const bool plain =
        !name.empty() && name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos;
    return plain ? sprite("icon/card/" + name) : nullptr;
}

std::string_view anyCloud() {
    return kCloudPictures[sharedRandom().below(std::ssize(kCloudPictures))];
}

Sprite* addCloud(Node* container, std::string_view picture, int x) {
    // Starts invisible so that the cloud fades in instead of popping up; the height is random.
    Sprite* cloud = place(container, sprite(picture), {x, sharedRandom().below(960)}, {.opacity = 0});
    animate(cloud, fadeIn(1.2f));
    return cloud;
}

}  // namespace

bool CTowerLayer::init() {
    Layer::init();
    claimTouches(kPriority);
    getData();
    loadStaticUI();
    return true;
}

void CTowerLayer::getData() {
    m_main = CTowerData::Get()->GetTowerMainData();
    m_floor = CTowerData::Get()->GetTowerCellData();
}

void CTowerLayer::loadStaticUI() {
    schedule(&CTowerLayer::updateCloud, 1);
    schedule(&CTowerLayer::moveCloud, 0.01f);
    // The tower, the front clouds and the tables share one z, so the order of adding decides what
    // covers what: front clouds over the tower, tables over both.
    m_tower = place(this, make<Node>(), {}, {.z = 1});
    m_front = place(this, make<Node>(), {}, {.z = 1});
    place(m_tower, sprite("scene/tower.jpg"), {480, 320});
    // A second picture above the first, which comes into view when the tower slides down.
    place(m_tower, sprite("scene/tower.jpg"), {480, 960});
    place(this, getButton({"ui/home.png"}, [this] { close(); }, {.priority = kPriority}), {886, 600}, {.z = 3});
    createTopTable();
    // The data already holds the new floor, while the view still starts at the old one. On
    // reaching floor 5, plate 5 waits at 744 and plate 4 stands at 425; the climb of 320 brings
    // plate 5 down to 424.
    if (CTowerData::Get()->climbed) {
        addFloorPlate(m_floor.floor, 425 + kFloorHeight);
        addFloorPlate(m_floor.floor - 1, 425);
    } else {
        addFloorPlate(m_floor.floor, 425);
    }
    addFirstClouds();
    createBottomTable();
    // The star and bonus labels are made blank, so both tables must exist before this fills them.
    updateUI();
    startPendingStep();
}

void CTowerLayer::addFloorPlate(int floor, float y) {
    addTowerText(place(m_tower, sprite("ui/nameBG.png"), {480, y}), format("TOWER_9", floor), {300, 6}, kWhite, 20);
}

void CTowerLayer::createTopTable() {
    Node* table = place(this, nineSlice("ui/promptBoxBg.png", kTable), {480, 580}, {.z = 1});
    place(table, sprite("tollgate/star2.png"), {45, 34}, {.scale = 0.6f});
    m_stars = addTowerText(table, "", {300, 25}, kWhite, 22, {.z = 1, .tag = kStarsTag});
    addTowerText(table, format("TOWER_4", m_floor.thirdFigure), {450, 25}, kWhite, 22, {.z = 1, .tag = kAwardTag});
}

void CTowerLayer::createBottomTable() {
    constexpr std::array kIcons{"ui/pic_Gong.png", "ui/pic_Fang.png", "ui/pic_Xue.png"};
    Node* table = place(this, nineSlice("ui/promptBoxBg.png", kTable), {480, 45}, {.z = 1});
    addTowerText(table, text("TOWER_1"), {240, 25});
    for (std::size_t i = 0; i < kIcons.size(); ++i) {
        place(table, sprite(kIcons[i]), {95 + 120 * i, 36}, {.z = 1});
        // The text starts 225 left of its position, so the labels begin at 125, 245 and 365, each
        // 30 to the right of its icon's centre.
        m_bonuses[i] = addTowerText(table, "", {350 + 120 * i, 25}, kWhite, 22,
                                    {.z = 2, .tag = kFirstBonusTag + static_cast<int>(i)});
    }
}

void CTowerLayer::updateUI() {
    // Reads both records again, so a new buff shows and later steps go by the current pending
    // flags.
    getData();
    const std::array percents{m_main.attackBonus, m_main.defenceBonus, m_main.lifeBonus};
    for (std::size_t i = 0; i < percents.size(); ++i) {
        setText(m_bonuses[i], format("TOWER_2", percents[i], "%"));
    }
    setText(m_stars, format("TOWER_3", int{m_floor.stars}, m_floor.secondStarFigure));
}

void CTowerLayer::startPendingStep() {
    // Takes only the first step that is due. The chain is picked up again from outside: by
    // updateData once the award has been seen, by moveTower when the buff popup closes.
    if (m_floor.awardPending) {
        requestStep(TowerStep::ClaimAward);
    } else if (m_floor.offerPending) {
        request(Request::TowerBuffOffer).sendAndWait();
    } else {
        updateData();
    }
}

void CTowerLayer::updateData() {
    if (m_floor.continuePending) {
        requestStep(TowerStep::Continue);
    } else {
        moveTower();
    }
}

void CTowerLayer::moveTower() {
    if (!CTowerData::Get()->climbed) {
        return callFun();
    }
    // The opponents wait for the end of the slide. The front clouds drop 480 in the same 0.8
    // seconds in which the tower drops 320, which gives depth.
    m_tower->run(sequence(moveTo(0.8f, {0, -320}), call([this] { callFun(); })));
    m_front->run(moveTo(0.8f, {0, -480}));
}

void CTowerLayer::callFun() {
    for (int index = 0; index < std::ssize(m_floor.opponents); ++index) {
        createContent(index);
    }
    // Cleared after the loop, because createContent reads it to choose the height.
    CTowerData::Get()->climbed = false;
}

void CTowerLayer::createContent(int index) {
    // One key for each opponent by position, so there must be no more than three.
    constexpr std::array kKindKeys{"W_PUTONG", "Q_KN", "TOWER_11"};
    const TowerOpponent& opponent = m_floor.opponents[index];
    // The columns stand at 240, 480 and 720. After a climb the tower has already moved down by
    // 320, so 320 + 319 ends up at 319 on the screen.
    const Point at{240 * (index + 1), 320 + (CTowerData::Get()->climbed ? kFloorHeight : 0)};
    // Places a part the given distance below the opponent's centre and lets it grow from a tenth,
    // overshoot to 1.1 and settle at full size.
    const auto popUp = [&](Node* part, float below) {
        animate(place(m_tower, part, at - Point{0, below}, {.z = 1, .scale = 0.1f}),
                sequence(scaleTo(0.3f, 1), scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1)));
        return part;
    };
    popUp(sprite(foeFrame(static_cast<StageKind>(index))), 0);
    popUp(portrait(opponent.portrait), 0);
    Node* box = popUp(nineSlice("ui/promptBoxBg1.png", {145, 69}), 80);
    addTowerText(box, text(kKindKeys[index]), {240, 38});
    addTowerText(box, format("TOWER_13", index + 1), {240, 10});
    addTowerText(box, format("TOWER_14", opponent.shownValue), {300, 42}, kYellow, 26);
    const ButtonOptions challenge{.caption = text("Q_CHALLENGE"), .priority = kPriority};
    popUp(getButton(
              kGreenButton, [this, code = opponent.code] { fight(code); }, challenge),
          150);
}

void CTowerLayer::fight(int opponentCode) {
    // A full pack stops the challenge before anything is stored or sent.
    if (player().goodsCount >= kPackSize) {
        return prompt(text("ITEM_PACKAGEFULL"));
    }
    CTowerData::Get()->challengedOpponent = opponentCode;
    request(Request::TowerFight).u8(opponentCode).sendAndWait();
}

void CTowerLayer::close() {
    request(Request::Tower).sendAndWait();
}

void CTowerLayer::addFirstClouds() {
    constexpr int kBackClouds = 8;
    constexpr int kFrontClouds = 4;
    for (int i = 0; i < kBackClouds; ++i) {
        const int x = sharedRandom().below(600) + 100;
        // The first clouds are spread over the view, from x 100 to 699 here and 10 to 609 in
        // front, so the sky is not empty while the timer's clouds drift in.
        m_firstClouds.push_back({addCloud(m_tower, anyCloud(), x), kFastCloud});
    }
    for (int i = 0; i < kFrontClouds; ++i) {
        m_firstClouds.push_back({addCloud(m_front, kCloudPictures.back(), sharedRandom().below(600) + 10), kFastCloud});
    }
}

void CTowerLayer::updateCloud() {
    constexpr unsigned kMostClouds = 16;
    if (m_cloudCounter < kMostClouds) {
        const std::string_view picture = anyCloud();
        const bool behind = sharedRandom().below(2) == 1;
        m_timerClouds.push_back(
            {addCloud(behind ? m_tower : m_front, picture, -100), behind ? kFastCloud : kSlowCloud});
        ++m_cloudCounter;
    }
}

void CTowerLayer::moveCloud() {
    drift(m_timerClouds);
    drift(m_firstClouds);
}

void CTowerLayer::drift(std::vector<Cloud>& clouds) {
    for (auto cloud = clouds.begin(); cloud != clouds.end(); ++cloud) {
        if (cloud->picture) {
            cloud->picture->setPositionX(cloud->picture->getPosition().x + cloud->speed);
        }
        if (!cloud->picture || cloud->picture->getPosition().x >= 1060) {
            removeNode(cloud->picture);
            // Erasing invalidates the iterator, so the pass ends here. At most one cloud leaves
            // each list in a tick, and those after it wait for the next tick to move.
            clouds.erase(cloud);
            --m_cloudCounter;
            return;
        }
    }
}

}  // namespace tavik
