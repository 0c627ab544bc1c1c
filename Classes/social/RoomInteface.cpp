/*
 * Builds the hall of one dungeon: its picture and drops, the rooms that can be joined, and a short
 * view of the world chat. The lists read shared data through callbacks whenever they are filled,
 * so the renewing methods only reload them after that data has changed. Creating or joining a room
 * first checks the entry counts that renewCanFightNumber stored, then sends the request and
 * switches the team screen to the room. Touch handling on the layer itself tells a tap on a drop
 * from a drag of the drop list.
 */
#include "social/RoomInteface.h"

#include <algorithm>
#include <cmath>

#include "core/MainScene.h"
#include "data/WorldChatData.h"
#include "net/Request.h"
#include "social/EctypeData.h"
#include "social/FormATeamManage.h"
#include "social/TeamViews.h"
#include "social/WorldChatRoom.h"
#include "tables/EquipMapXML.h"
#include "town/TownFunctions.h"
#include "widgets/ItemIcon.h"
#include "widgets/ItemTips.h"

namespace tavik {
namespace {

constexpr int kButtonPriority = CFormATeamManage::kButtonPriority;
// One step ahead of the buttons, so that the layer has judged a touch as tap or drag before a
// drop's button acts on it.
constexpr int kDropsPriority = kButtonPriority - 1;
// Behind the frame, which takes every touch.
constexpr int kUntouchable = 1000;

constexpr int kTalkRows = 3;
constexpr int kRoomsInView = 4;
constexpr float kRoomHeight = 95;
// Cells are 112 wide in a view of 331: two take 224 and fit, three take 336 and do not.
constexpr int kDropsWithoutScrolling = 2;
constexpr float kClickSlack = 10;
constexpr Size kLabelBox{100, 25};

// The default covers the rooms that can still be joined; roomCell disables the button for the two
// states named here.
std::string_view joinCaptionKey(RoomState state) {
    switch (state) {
        case RoomState::Full: return "J_YIMAN";
        case RoomState::Fighting: return "TEAM_COMBAT";
        default: return "E_JOIN";
    }
}

void replaceChatRoom() {
    scene().replaceWorldChatRoom(ChatEntrance::DungeonHall);
    // The mark must follow the switch, so that it reaches the message list of the new chat screen.
    scene().getWorldChatRoom()->messageList().markChanged();
}

// Needs the team screen to be present, as its pointer is used without a check.
void showRoom() {
    scene().getFormATeamManage()->changeHallOrRoom(CFormATeamManage::Content::Room);
}

}  // namespace

// The dungeon data must exist, as it is used at once; the chat data may be null, which talkCell
// allows for.
CRoomInteface::CRoomInteface(int dungeonId)
    : m_dungeon(dungeonRow(dungeonId)), m_data(scene().shareEctypeData()), m_chat(scene().shareWorldChatData()) {
    m_data->setEctypeId(dungeonId);
}

// The panels are placed before the lists, which belong on top of them.
bool CRoomInteface::init() {
    Layer::init();
    ectype();
    roomList();
    chatModule();
    loadAllTableView();
    return true;
}

void CRoomInteface::ectype() {
    place(this, nineSlice("ui/neirongkuang.png", {345, 400}), {230, 255});
    place(this, dungeonPicture(m_dungeon), {230, 370});
    place(this, sprite("ui/ectypedrop.png"), {130, 275});
    const ButtonOptions create{.caption = text("E_CREATEROOM"), .priority = kButtonPriority};
    place(this,
          getButton(
              kGreenButton, [this] { callCreateRoom(); }, create),
          {230, 105});
    addLeftLabel(this, text("Q_NUMBER") + ": ", 20, kLabelBox, {330, 275});
    // Holds no text until renewCanFightNumber is called.
    m_entries = addLeftLabel(this, "", 20, kLabelBox, {390, 275});
}

void CRoomInteface::roomList() {
    place(this, nineSlice("ui/neirongkuang.png", {495, 400}), {657, 255});
}

void CRoomInteface::chatModule() {
    place(this, nineSlice("ui/neirongkuang.png", {847, 128}), {481, 523});
    place(this, getButton(getCCSprite("talk.png", kTownIconAtlas), &replaceChatRoom, {.priority = kButtonPriority}),
          {837, 530}, {.z = 1});
}

void CRoomInteface::loadAllTableView() {
    // The row count is fixed, so talkCell leaves rows blank when there are fewer messages. The
    // priority puts the list behind the frame, and touches do not scroll it.
    m_talkList = listView({.view = {850, 113},
                           .cell = {852, 40},
                           .order = FillOrder::TopDown,
                           .priority = kUntouchable,
                           .count = [] { return kTalkRows; },
                           .fill = [this](TableCell* cell, int index) { talkCell(cell, index); }});
    place(this, m_talkList.get(), {58, 462}, {.tag = Tag::ChatTable})->setContentOffset({0, -5});

    // At least four cells are made, which fill the view's height of 380 exactly. With 2 rooms, the
    // other two cells stay blank.
    m_roomList = listView({.view = {490, kRoomsInView * kRoomHeight},
                           .cell = {490, kRoomHeight},
                           .order = FillOrder::TopDown,
                           .priority = kButtonPriority,
                           .count = [this] { return std::max<int>(m_data->getAllRoomList().size(), kRoomsInView); },
                           .fill = [this](TableCell* cell, int index) { roomCell(cell, index); }});
    place(this, m_roomList.get(), {415, 65}, {.tag = Tag::RoomTable});

    const int drops = static_cast<int>(m_dungeon.drops.size());
    const bool scrolls = drops > kDropsWithoutScrolling;
    place(this,
          listView({.view = {331, 125},
                    .cell = {112, 125},
                    .direction = Direction::Horizontal,
                    .order = FillOrder::TopDown,
                    .priority = scrolls ? kDropsPriority : kUntouchable,
                    .count = [drops] { return drops; },
                    .fill = [this](TableCell* cell, int index) { goodsCell(cell, m_dungeon.drops.at(index)); }}),
          {67, 153}, {.tag = Tag::DropTable});
    // Only a list that can be dragged needs the layer to follow touches through ccTouchBegan and
    // ccTouchEnded.
    if (scrolls) {
        claimTouches(kDropsPriority, false);
    }
}

void CRoomInteface::talkCell(TableCell* cell, std::size_t index) const {
    if (!m_chat || index >= m_chat->world.size()) {
        return;
    }
    const WORLDMSG& message = m_chat->world[index];
    fitText(addLeftLabel(cell, message.sender, 20, {120, 28}, {85, 25}, kCream));
    fitText(addLeftLabel(cell, message.text, 20, {560, 28}, {440, 25}));
    addSeparator(cell, {368, 5}, 3.5f);
}

void CRoomInteface::roomCell(TableCell* cell, std::size_t index) {
    // The list is padded to four cells, so an index can lie past the last room.
    if (index >= m_data->getAllRoomList().size()) {
        return;
    }
    const ROOMCELL& room = m_data->getAllRoomList()[index];
    const bool full = room.state == RoomState::Full;
    place(cell, nineSlice("ui/propertyBg.png", {325, 80}), {163, 55});
    // The number and the count start a little right of where their captions' boxes would put them, a space after them.
    addLeftLabel(cell, text("E_ROOM") + ":", 20, kLabelBox, {55, 55}, kGrey);
    addLeftLabel(cell, std::to_string(room.number), 20, kLabelBox, {118, 55});
    fitText(addLeftLabel(cell, room.name, 20, {120, 25}, {160, 55}, kCream));
    addLeftLabel(cell, text("E_STAFF") + ":", 20, kLabelBox, {270, 55});
    // The head count too stands clear of its caption.
    addLeftLabel(cell, strFormat("%d/6", room.members), 20, kLabelBox, {332, 55}, full ? kRed : kWhite);
    const ButtonOptions join{.caption = text(joinCaptionKey(room.state)),
                             .fontSize = 30,
                             .priority = kButtonPriority,
                             .disabled = full || room.state == RoomState::Fighting};
    // The room's number is copied into the handler, because the room list may have changed by the
    // time the button is pressed.
    place(cell,
          getButton(
              kGreenAshButton, [this, number = room.number] { joinRoom(number); }, join),
          {410, 55}, {.tag = static_cast<int>(room.number)});
    addSeparator(cell, {240, 7}, 2.35f);
}

void CRoomInteface::goodsCell(TableCell* cell, int equipId) {
    // A drop without a row in the equip table leaves its cell empty, though the cell still takes
    // up its place.
    if (CEquipMapXML::Get()->Find(equipId)) {
        const auto check = [this, equipId] { goodsInfoCheck(equipId); };
        place(cell, getButton(itemIcon(ItemKind::Equip, equipId), check, {.priority = kButtonPriority}), {54, 54},
              {.tag = equipId});
    }
}

// Keeps both numbers as well as showing them, since refuseWithoutEntries compares the stored pair.
// Equal numbers mean that nothing is left: 3/3 is red, 1/3 green.
void CRoomInteface::renewCanFightNumber() {
    m_usedEntries = m_data->getUseNumber();
    m_allowedEntries = m_data->getCanUseNumber();
    m_entries->setString(strFormat("%d/%d", m_usedEntries, m_allowedEntries));
    m_entries->setColour(m_usedEntries == m_allowedEntries ? kRed : kGreen);
}

void CRoomInteface::renewTalkList() {
    m_talkList->reloadData();
}

// A list that has shrunk must leave no empty band above its first room.
void CRoomInteface::renewRoomList() {
    // Has to be read before the reload, which changes it.
    const float heightBefore = m_roomList->getContainerSize().height;
    m_roomList->reloadData();
    const int roomsOutOfView = static_cast<int>(m_data->getAllRoomList().size()) - kRoomsInView;
    // The offset at which the first room touches the top of the view. With 6 rooms the content is
    // 570 high, and -190 brings its top to 380, the view's height. After a drop from 10 rooms, an
    // old offset of -570 lies below that and is raised to -190.
    const float lowest = -kRoomHeight * roomsOutOfView;
    if (roomsOutOfView >= 0 && m_roomList->getContainerSize().height < heightBefore &&
        m_roomList->getContentOffset().y < lowest) {
        m_roomList->setContentOffset({0, lowest});
    }
}

// Also tells the player why, so a caller only has to stop when it returns true.
bool CRoomInteface::refuseWithoutEntries() const {
    const bool usedUp = m_usedEntries == m_allowedEntries;
    if (usedUp) {
        prompt(text("E_MINGRIZAILAI"));
    }
    return usedUp;
}

void CRoomInteface::callCreateRoom() {
    if (!refuseWithoutEntries()) {
        showRoom();
        request(Request::CreateRoom).sendAndWait();
    }
}

// The screen changes to the room right after the request is sent, without waiting here for the
// server's answer.
void CRoomInteface::joinRoom(int number) {
    if (!refuseWithoutEntries()) {
        request(Request::JoinRoom).u16(number).sendAndWait();
        showRoom();
    }
}

void CRoomInteface::goodsInfoCheck(int equipId) {
    // The button also fires at the end of a drag that began on it, so the tips open only if
    // ccTouchEnded found a tap.
    if (m_isClick) {
        showItemTips(ItemKind::Equip, equipId, this, 0);
    }
}

bool CRoomInteface::ccTouchBegan(const Touch&) {
    // Clears the result of the last touch, so an earlier tap cannot count for this one. Returning
    // true is what brings the end of the touch to this layer.
    m_isClick = false;
    return true;
}

void CRoomInteface::ccTouchEnded(const Touch& touch) {
    const Point moved = touch.location - touch.start;
    // Each direction is judged by itself and 10 still counts: a move of 8 across and 10 up is a
    // tap, 3 across and 12 up is a drag.
    m_isClick = std::abs(moved.x) <= kClickSlack && std::abs(moved.y) <= kClickSlack;
}

}  // namespace tavik
