/*
 * Draws one section of the world in a sideways scrolling table and answers taps on its areas,
 * doors and dungeons. The table's fill callback does the drawing: first the section picture with
 * areas, paths, doors and clouds on it, then the dungeon entries beside it in the cell. What is
 * drawn follows from the section and the two area ids that init copies from the scene and the
 * player. Opening an area changes the player's data at once and tells the server a moment later.
 */
#include "stages/AreaMap.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "core/CardRules.h"
#include "core/MainScene.h"
#include "data/TollgateData.h"
#include "data/User.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "net/Request.h"
#include "tables/AreaPath.h"
#include "tables/EctypeEntryData.h"
#include "tables/WorldConfig.h"
#include "widgets/Effects.h"
#include "widgets/ListView.h"
#include "widgets/ProcessLayer.h"

namespace tavik {
namespace {

constexpr float g_fScale = 1.1f;
// 2 * 86 * 1.1 = 189.2. The picture is moved left by this much and the cell is narrower by the
// same amount, so the strip stays out of reach of scrolling.
constexpr float kCutOff = 2 * 86 * g_fScale;  // of the picture's left edge
constexpr int kCloudCount = 25;
constexpr int kCloudsLeft = -50;
constexpr int kCloudsRight = 1970;
constexpr int kDoorIdsPerSection = 10;
constexpr int kDungeonPriority = 99;

// Kept outside the class to outlive a map: rememberOffset stores it, init applies it and a door
// resets it.
float g_fAreaMapOffsetX = 0;

/// Tells the player when it is not reached.
bool hasLevel(int level) {
    if (player().level < level) {
        prompt(format("NF_DJ%DJKQ", level));
    }
    return player().level >= level;
}

}  // namespace

bool CAreaMap::init() {
    Layer::init();
    // These three are set before the table is made, because its fill callback reads them.
    m_section = scene().getWorldMap();
    m_openedArea = player().openedArea;
    m_nextArea = player().nextArea;
    m_table = place(this,
                    listView({.view = kWindowSize,
                              .cell = {2 * kWindowSize.width - kCutOff, kWindowSize.height},
                              .direction = Direction::Horizontal,
                              .fill =
                                  [this](TableCell* cell, int) {
                                      _createCell(cell);
                                      _disposeData(cell);
                                  }}),
                    {}, {.z = 0, .tag = kTableTag});
    m_table->setContentOffset({g_fAreaMapOffsetX, 0});
    schedule(&CAreaMap::_updateCloud, 0.03f);
    return true;
}

void CAreaMap::rememberOffset() const {
    g_fAreaMapOffsetX = m_table->getContentOffset().x;
}

CCButton* CAreaMap::areaButton(int areaId) const {
    // Also null while the cell has not been filled or when the section has no picture.
    return m_picture ? m_picture->getChildByTag<CCButton>(areaId) : nullptr;
}

void CAreaMap::_createCell(Node* cell) {
    const auto& sections = CAreaPath::Get()->GetWorldSection();
    // A section beyond the table leaves m_picture unset and the cell without areas.
    if (m_section >= sections.size()) {
        return;
    }
    m_picture = place(cell, sprite(sections[m_section].picture), {-kCutOff, kWindowCentre.y},
                      {.z = 0, .tag = kPictureTag, .anchor = anchor::kLeft, .scale = g_fScale});
    if (m_picture) {
        _addArea(sections[m_section]);
        addClouds();
    }
}

void CAreaMap::_addArea(const WORDMAPSECTION& section) {
    // Both batches lie above the clouds at 8 and below the buttons at 10.
    SpriteBatch* unreached = place(m_picture, spriteBatch("ui/line2.png"), {}, {.z = 9});
    SpriteBatch* reached = place(m_picture, spriteBatch("ui/line1.png"), {}, {.z = 9});
    const auto& areas = CWorldConfig::Get()->GetList();
    // The walk relies on the list being ordered by id. It starts at the section's first area and
    // ends after the last; if the first id is not in the list, the section shows no areas.
    for (auto area = areas.find(static_cast<std::uint16_t>(section.firstArea));
         area != areas.end() && area->first <= section.lastArea; ++area) {
        addAreaButton(area->second);
        _addPath(area->first <= m_openedArea ? reached : unreached, area->first);
    }
    // Section 0 has the single door 0. Section n has the doors 10n + 1 and 10n + 2, so section 2
    // has 21 and 22. An id without a table row is skipped by addDoor.
    if (const int doors = static_cast<int>(m_section) * kDoorIdsPerSection; doors == 0) {
        addDoor(0);
    } else {
        addDoor(doors + 1);
        addDoor(doors + 2);
    }
}

void CAreaMap::addAreaButton(const WORLDCONFIG& area) {
    CCButton* button = getButton({"scene/areaNormal.png", "scene/areaSelected.png"},
                                 [this, &area](CCButton* sender) { _areaBtnClick(sender, area); },
                                 {.priority = kButtonPriority, .id = area.id});
    // The tag is the area id, by which areaButton finds the button again.
    place(m_picture, button, area.position, {.z = 10, .tag = int{area.id}});
    place(button, sprite(area.nameImage), {0, -40}, {.z = 11});
    if (area.id <= m_openedArea) {
        place(button, sprite(area.icon), {}, {.z = 10});
    }
    // The blinking mark sits on the area to be opened next. With no next area (0), it sits on the
    // opened one: next 0 and opened 7 mark area 7.
    if (area.id == (m_nextArea == 0 ? m_openedArea : m_nextArea)) {
        animate(place(button, sprite("ui/xuanzhongrenwu.png"), {}, {.z = 12, .scale = 0.8f}),
                repeatForever(sequence(fadeIn(1), fadeOut(1))));
    }
}

void CAreaMap::addDoor(int doorId) {
    if (const WORLDCONFIG* door = CWorldConfig::Get()->Find(doorId)) {
        // The door's level is not a player level here: _doorBtnClick takes it as the index of the
        // section behind the door. The button has no picture, only a touch area, and the portal
        // effect at the same point shows where it is.
        const ButtonOptions options{.priority = kButtonPriority, .id = door->level, .size = Size{82, 280}};
        place(m_picture,
              getButton(
                  nullptr, [this, door] { _doorBtnClick(door->level); }, options),
              door->position, {.z = 10});
        place(m_picture, effectForever("portal"), door->position, {.z = 10});
    }
}

void CAreaMap::_addPath(SpriteBatch* layer, int areaId) {
    const auto& paths = CAreaPath::Get()->GetList();
    if (const auto path = paths.find(areaId); layer && path != paths.end()) {
        for (const Point dot : path->second) {
            place(layer, sprite(layer->getTexture()), dot);
        }
    }
}

void CAreaMap::addClouds() {
    const auto addLayer = [this](std::string_view file) { return place(m_picture, spriteBatch(file), {}, {.z = 8}); };
    const std::array layers{addLayer("scene/cloudA.png"), addLayer("scene/cloudB.png"), addLayer("scene/cloudC.png")};
    // Clouds of an earlier fill are dropped, or _updateCloud would go on moving them.
    m_clouds.clear();
    // This reseeds the generator that is shared, so its other users draw from the new seed as
    // well.
    sharedRandom() = Random(randomSeed());
    for (int i = 0; i < kCloudCount; ++i) {
        _addCloud(layers[sharedRandom().below(std::ssize(layers))], i);
    }
}

void CAreaMap::_addCloud(SpriteBatch* layer, int number) {
    if (layer) {
        const Point at{kCloudsLeft + sharedRandom().below(kCloudsRight - kCloudsLeft), sharedRandom().below(320)};
        Sprite* cloud = place(layer, sprite(layer->getTexture()), at, {.tag = number, .opacity = 0});
        // A cycle takes ten seconds: 3 fading in, 2 shown, 3 fading out, 2 hidden. The opacity of
        // 0 above lets the first fade start from an invisible cloud.
        cloud->run(repeatForever(sequence(fadeIn(3), delay(2), fadeOut(3), delay(2))));
        m_clouds.emplace_back(cloud);
    }
}

void CAreaMap::_updateCloud() {
    for (const auto& cloud : m_clouds) {
        const float x = cloud->getPosition().x;
        // One unit per tick of 0.03 seconds makes the way from -50 to 1970 about a minute long. A
        // cloud that reaches the right end starts again at the left, at the same height.
        cloud->setPositionX(x < kCloudsRight ? x + 1 : kCloudsLeft);
    }
}

void CAreaMap::_disposeData(Node* cell) {
    const std::vector<int>& counts = CEctypeEntryData::Get()->getWorldEctypeNumber();
    if (m_section >= counts.size()) {
        return;
    }
    // The entries carry no section here; their order and the counts decide. With counts of 2, 3
    // and 4, section 1 begins at index 2 and takes the entries 2 to 4.
    const int first = std::accumulate(counts.begin(), counts.begin() + static_cast<int>(m_section), 0);
    int index = 0;
    for (const auto& [id, entry] : CEctypeEntryData::Get()->getAllEctypeEntry()) {
        if (index >= first && index < first + counts[m_section]) {
            _createEctypeEntry(cell, entry);
        }
        ++index;
    }
}

void CAreaMap::_createEctypeEntry(Node* cell, const ECTYPEENTRYCELL& entry) {
    // The button is an unseen square of 136 by 136; the turning picture and the particles at the
    // same point show the entry.
    const ButtonOptions options{.priority = kDungeonPriority, .id = entry.id, .size = Size{136, 136}};
    place(cell,
          getButton(
              nullptr, [this, &entry] { _ectypeBtnClick(entry); }, options),
          entry.position);
    animate(place(cell, sprite("scene/ectypeentry.png"), entry.position, {.z = 10}), repeatForever(rotateBy(5, 360)));
    place(cell, particles("particles/area.plist"), entry.position, {.z = 10});
    place(cell, sprite(strFormat("scene/ectype%d.png", entry.id)),
          entry.position + Point{0, entry.nameAbove ? 80 : -80}, {.z = 10});
}

void CAreaMap::_areaBtnClick(CCButton* button, const WORLDCONFIG& area) {
    if (!hasLevel(area.level)) {
        return;
    }
    if (area.id == kFirstCommonArea) {
        // The step is recorded with a 2 appended: step 3 becomes 32.
        recodeGuide(player().guideStep * 10 + 2);
    }
    if (area.id <= m_openedArea) {
        return request(Request::StageList).u32(area.id).sendAndWait();
    }
    if (area.id != m_nextArea) {
        return prompt(text("KAIQISHIBAI"));
    }
    // Both copies advance before the server is asked, so a second tap finds the area opened and
    // requests its stage list instead of opening it again.
    m_openedArea = player().openedArea = m_nextArea;
    logLine("open area ", m_nextArea);
    place(button, particles("particles/openmap.plist"), {}, {.z = 32});
    // The half second lets the particles show first. _newAreaDialog reads m_nextArea when it runs,
    // so the value must stay unchanged until then.
    scheduleOnce(&CAreaMap::_newAreaDialog, 0.5f);
    CTollgateData::Get()->setOpenIdx(0);
    CProcessLayer::instance();
}

void CAreaMap::_newAreaDialog() {
    request(Request::OpenArea).u32(m_nextArea).send();
}

void CAreaMap::_doorBtnClick(int section) {
    if (section >= CAreaPath::Get()->getWorldMapNumber()) {
        return prompt(text("NEW_AREA"));
    }
    // The new map reads the offset in init, so it is reset before the replacement and the next
    // section opens at its left end.
    g_fAreaMapOffsetX = 0;
    scene().setWorldMap(section);
    scene().replaceAreaMap();
}

void CAreaMap::_ectypeBtnClick(const ECTYPEENTRYCELL& entry) {
    const USERDATA& user = player();
    if (const int cost = CEctypeEntryData::Get()->getPower(); user.stamina < cost) {
        return prompt(format("J_FBTL", cost) + text("J_WFJR"));
    }
    // The fullest of the three counts decides: one full pack is enough to refuse the entry.
    if (std::max({user.equipCount, user.goodsCount, user.skillCount}) >= kPackSize) {
        return prompt(text("PACKAGE_FULL"));
    }
    if (hasLevel(entry.level)) {
        request(Request::EnterDungeonHall).u16(entry.id).sendAndWait();
        scene().chatData();
        scene().ectypeData();
        scene().replaceFormATeamManage(entry.id);
    }
}

}  // namespace tavik
