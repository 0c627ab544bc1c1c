/*
 * Builds the town's buildings and answers taps on them. _loadBuilding() makes a button from the
 * building's table entry, gives it a name plate and its animation or sub-menu, and places it under
 * its id, by which it is found again later. A tap goes through _buildingClick(), which either
 * starts a screen or request at once or toggles a sub-menu whose buttons do so. The sub-menus are
 * members filled while the buildings load, so that taps, the guide and closeSubMenus() work on the
 * same ones.
 */
#include <optional>

#include "core/MainScene.h"
#include "core/SoundController.h"
#include "core/Ui.h"
#include "data/User.h"
#include "engine/Audio.h"
#include "holy/ReceiveHolyMonsterAllData.h"
#include "net/Request.h"
#include "pvp/ArenaManage.h"
#include "town/MainTownLayer.h"
#include "widgets/Effects.h"

namespace tavik {
namespace {

// resetBuildingLv() finds the plate and the label on it by these two tags, so both must be set
// where the plate is built.
constexpr int kPlateTag = 10;
constexpr int kNameTag = 11;
constexpr int kCelebrationZ = 15;
constexpr int kFirstHandbookKind = 1;

int altarLevel() {
    return holyData().getOnlyData().altarLevel;
}

/// 0 for none.
int monsterOnAltar() {
    return holyData().slotAt(0).monsterId;
}

/// The buildings that have a level are those with a sub-menu.
std::optional<int> levelOf(TownId id) {
    switch (id) {
        case TownId::Mine: return player().mineLevel;
        case TownId::Altar: return altarLevel();
        case TownId::Pavilion: return CUser::Get()->GetTree().level;
        default: return {};
    }
}

// Used for the first plate and for later level changes, so both read alike: "Mine" at level 3
// becomes "Mine Lv 3".
std::string nameWithLevel(const MAINTOWNCONFIG& function, int level) {
    return function.name + strFormat(" Lv %d", level);
}

void addNamePlate(Node* building, const MAINTOWNCONFIG& function, std::optional<int> level) {
    Node* plate = place(building, sprite("ui/nameBG.png"), function.namePlatePosition, {.z = 5, .tag = kPlateTag});
    const Point centre = sizeOf(plate).centre();
    // A locked building shows its bare name and a lock, even if it has a level.
    const std::string name = level && !isLocked(function) ? nameWithLevel(function, *level) : function.name;
    place(plate, label(name, {.size = 20, .colour = kYellow}), centre, {.tag = kNameTag});
    if (isLocked(function)) {
        place(plate, sprite("ui/lock.png"), centre + Point{-66, 15});
    }
}

void hover(Node* node, float seconds, float height) {
    // The reversed move brings the node back to its start, so the loop doesn't drift. A negative
    // height begins downwards, as with the altar's first gem.
    const Action rise = moveBy(seconds, {0, height});
    animate(node, repeatForever(sequence(rise, rise.reverse())));
}

// Keeps the height and cuts the width: a picture 300 wide with a share of 1/3 is left with 100.
void narrowTouchArea(Node* building, float share) {
    const Size picture = building->getContentSize();
    building->setContentSize({picture.width * share, picture.height});
}

void _fight() {
    audio::stopMusic();
    // The area map is only put up when there is none yet; the music stops either way.
    if (!scene().getGameAreas()) {
        scene().replaceAreaMap();
    }
}

void _pk() {
    // The data must be loaded before its type can be set, and the type is set before the arena is
    // entered.
    scene().loadDefierData();
    scene().getDefierData()->getDefierOtherData().type = ArenaType::Normal;
    enterArena();
}

void _illustrated() {
    request(Request::Handbook).u8(kFirstHandbookKind).sendAndWait();
}

void _tower() {
    request(Request::Tower).sendAndWait();
}

void _mineLvUp() {
    request(Request::MineUpgradePreview).sendAndWait();
}

void _mining() {
    request(Request::Mine).sendAndWait();
}

void _altarLvUp() {
    request(Request::AltarUpgradePreview).sendAndWait();
}

void _altarEnter() {
    scene().loadAltar();
}

void _altarCall() {
    // While the guide stands between friends and altar, a separate request is sent for the
    // summoning; both carry a single 0.
    const bool guided = player().guideState == GuideState::FriendsDone;
    request(guided ? Request::GuidedHolyMonsters : Request::HolyMonsters).u8(0).sendAndWait();
}

}  // namespace

// An id without a table entry gets no button, and buttonOf() then finds nothing for it. The plate
// and animation are attached before the button joins its parent.
void CMainTownLayer::_loadBuilding(TownId id) {
    const MAINTOWNCONFIG* function = townFunction(id);
    if (!function) {
        return;
    }
    const std::optional<int> level = levelOf(id);
    // With a pressed picture, a building and its sub-menu do not grow under the finger.
    const ButtonLook look{function->picture, level ? function->picture : std::string_view()};
    CCButton* building = getButton(look, [this, id] { _buildingClick(id); },
                                   {.priority = kTownButtonPriority, .id = id, .atlas = kTownBuildingAtlas});
    addNamePlate(building, *function, level);
    _loadBuildingAnimation(id, building);
    place(parentOf(id), building, function->position, {.tag = id});
}

// Buildings without a case here, such as the handbook, stay still and keep their full width.
void CMainTownLayer::_loadBuildingAnimation(TownId id, CCButton* building) {
    switch (id) {
        case TownId::Recruit: return hover(building, 3, 10);
        case TownId::Fight: place(building, effectForever("portal"), {0, -47}, {.z = 3}); return;
        // The width is cut before the sub-menu is built on the button, and the pavilion below
        // keeps the same order.
        case TownId::Mine: narrowTouchArea(building, 1.0f / 3); return furnishMine(building);
        case TownId::Altar: return furnishAltar(building);
        case TownId::Pavilion: narrowTouchArea(building, 2.0f / 3); return furnishPavilion(building);
        case TownId::Tower: return narrowTouchArea(building, 0.5f);
        case TownId::Arena: return hover(building, 3.2f, 10);
        default: return;
    }
}

void CMainTownLayer::furnishMine(CCButton* mine) {
    place(mine, particles("particles/mineffect.plist"), {}, {.z = 1});
    m_mineMenu = SubMenu(mine);
    m_mineMenu.add(SubMenu::Slot::Left, 1, "updatemine.png", _mineLvUp);
    m_mineMenu.add(SubMenu::Slot::Right, 2, "mining.png", _mining);
}

void CMainTownLayer::furnishAltar(CCButton* altar) {
    const auto addGem = [altar](int number, Point at, float drift) {
        // The gems hang behind the altar at depth -1 and each drifts by its own height, so they
        // don't move as one.
        hover(place(altar, getCCSprite(strFormat("gem0%d.png", number), kTownIconAtlas), at, {.z = -1}), 3, drift);
    };
    addGem(1, {-140, 60}, -40);
    addGem(2, {0, 60}, 25);
    addGem(3, {140, 30}, 33);

    m_altarMenu = SubMenu(altar);
    // This button is kept because guideToSummoning() raises it once the altar's menu is open.
    m_summonButton = m_altarMenu.add(SubMenu::Slot::Top, 0, "synthesis.png", _altarCall);
    m_altarMenu.add(SubMenu::Slot::Left, 1, "updatemine.png", _altarLvUp);
    m_altarMenu.add(SubMenu::Slot::Right, 2, "into.png", _altarEnter);

    // The monster is a second button above the altar that leads to the same sub-menu. It is made
    // only if the first slot is filled when the altar loads; a monster that arrives later doesn't
    // appear through this code.
    if (const int monsterId = monsterOnAltar(); monsterId != 0) {
        const std::string picture = strFormat("ui/%d.png", monsterId);
        CCButton* monster = getButton({picture, picture}, [this] { _buildingClick(TownId::AltarMonster); },
                                      {.priority = kTownButtonPriority,
                                       .id = TownId::AltarMonster,
                                       .pictureScale = 0.9f,
                                       .size = Size{230, 200}});
        hover(place(altar, monster, {0, 180}, {.z = 2}), 2, 30);
    }
}

void CMainTownLayer::_buildingClick(TownId id) {
    if (!acceptsTap(id)) {
        return;
    }
    // update() closes all sub-menus when it finds this flag set. Without clearing it here, the
    // menu opened by this tap could close again on the next frame.
    g_bIsTouchOtherPlace = false;
    switch (id) {
        case TownId::Recruit: return openRecruiting();
        case TownId::Fight: return _fight();
        case TownId::Mine: return _mine();
        case TownId::Handbook: return _illustrated();
        case TownId::Altar:
        case TownId::AltarMonster: return _altar();
        case TownId::Pavilion: return _pavilion();
        case TownId::Tower: return _tower();
        case TownId::Arena: return _pk();
        default: return;
    }
}

void CMainTownLayer::_mine() {
    if (m_mineMenu.isOpen()) {
        return m_mineMenu.close();
    }
    m_mineMenu.open();
}

void CMainTownLayer::_altar() {
    if (m_altarMenu.isOpen()) {
        return m_altarMenu.close();
    }
    // The guide moves on only if the menu reports that it opened.
    if (m_altarMenu.open()) {
        guideToSummoning();
    }
}

// Run by update() when a touch landed elsewhere. The pavilion has a closing method of its own.
void CMainTownLayer::closeSubMenus() {
    m_altarMenu.close();
    m_mineMenu.close();
    closePavilion();
}

// Celebrates a new level on a building already on screen. While the button isn't loaded nothing
// happens, and _loadBuilding() reads the level itself later.
void CMainTownLayer::resetBuildingLv(TownId id, int level) {
    CCButton* building = buttonOf(id);
    if (!building) {
        return;
    }
    place(building, particleBurst("particles/newbuild.plist"), {}, {.z = kCelebrationZ});
    if (const Node* plate = building->getChildByTag(kPlateTag)) {
        // The table entry can be dereferenced because a button under this id exists only if
        // _loadBuilding() found that entry.
        setText(plate->getChildByTag<Label>(kNameTag), nameWithLevel(*townFunction(id), level));
        sound().playEffct("shengji.mp3");
    }
}

void CMainTownLayer::playNewBuildingAnimation(TownId id) {
    // Both bursts are placed at the same spot and depth, so they play as one effect.
    for (const char* burst : {"particles/newbuild.plist", "particles/upgrade_advanced.plist"}) {
        place(buttonOf(id), particleBurst(burst), {}, {.z = kCelebrationZ});
    }
}

}  // namespace tavik
