/*
 * Runs the team dungeon screen, which swaps its content between the hall, a room and the
 * formation. At most one of m_hall and m_room is set, and neither during the formation. Packet
 * handlers raise m_changed through setUpdataState or backToHall, and the next update renews the
 * lists of whatever is shown. Leaving works in steps: closing a room leads to the hall, and
 * closing the hall ends the visit.
 */
#include "social/FormATeamManage.h"

#include "core/MainScene.h"
#include "core/SoundController.h"
#include "core/Ui.h"
#include "engine/Audio.h"
#include "net/Request.h"
#include "social/EctypeData.h"
#include "social/RoomInteface.h"
#include "social/TeamFormation.h"
#include "social/TeamHandle.h"
#include "social/TeamRoomChat.h"

namespace tavik {
namespace {

constexpr int kMusic = 0;

}  // namespace

CFormATeamManage::CFormATeamManage(int dungeonId) : m_dungeonId(dungeonId) {}

CFormATeamManage::~CFormATeamManage() = default;

bool CFormATeamManage::init() {
    Layer::init();
    claimTouches(kPriority);
    // Looks every half second, for about 50 seconds, whether the music may start.
    schedule(&CFormATeamManage::playBGM, 0.5f, {.repeat = 100});
    scene().ectypeData();
    loadBaseUi();
    scheduleUpdate();
    return true;
}

void CFormATeamManage::loadBaseUi() {
    place(this, sprite("ui/uiback.png"), kWindowCentre, {.scale = 1.15f});
    const ButtonLook look{kCloseButton.normal, kCloseButton.pressed, kCloseButton.pressed};
    place(this, getButton(look, [this] { close(); }, {.priority = kButtonPriority}), {917, 597}, {.z = 1});
    loadEctypeHall();
}

void CFormATeamManage::loadEctypeHall() {
    m_content = Content::Hall;
    m_hall = place(this, createNode<CRoomInteface>(m_dungeonId));
}

void CFormATeamManage::changeHallOrRoom(Content content) {
    removeNode(m_hall.get());
    removeNode(m_room.get());
    m_hall = nullptr;
    m_room = nullptr;
    if (content == Content::Hall) {
        return loadEctypeHall();
    }
    CEctypeData& data = *scene().getEctypeData();
    // receiveTeamData only adds rooms, so the old list must go before the hall is filled again.
    data.clearRoomList();
    // The last room may have been started just as the player left it.
    data.setTeamState(TeamState::Gathering);
    m_content = Content::Room;
    m_room = place(this, createNode<CTeamHandle>());
}

void CFormATeamManage::backToHall() {
    if (m_content == Content::Hall) {
        m_changed = true;
    } else {
        // The formation has neither the background nor the close button.
        removeAllChildren();
        m_room = nullptr;
        loadBaseUi();
        prompt(text("TEAM_KICKOUTHINT"));
    }
    // In the second case this is the new hall, which loadBaseUi has just built.
    m_hall->renewCanFightNumber();
}

void CFormATeamManage::replaceTeamFormation() {
    // Must be asked before the room is removed. Without a room the player counts as no captain.
    const bool captain = m_room && m_room->getCaptainState();
    removeAllChildren();
    m_hall = nullptr;
    m_room = nullptr;
    place(this, createNode<CTeamFormation>(m_dungeonId, captain));
}

void CFormATeamManage::close() {
    if (m_content == Content::Room) {
        request(Request::LeaveRoom).send();
        changeHallOrRoom(Content::Hall);
        m_changed = true;
        return;
    }
    request(Request::LeaveDungeonHall).send();
    // The data ends with the visit, so the next one does not start with old rooms or chat lines.
    scene().setEctypeData(nullptr);
    scene().setWorldChatData(nullptr);
    scene().replaceAreaMap();
}

CTeamHandle* CFormATeamManage::getTeamHandle() const {
    return m_room.get();
}

void CFormATeamManage::update(float) {
    // Reading lowers the flag, so several changes within one frame cost one renewal.
    if (!std::exchange(m_changed, false)) {
        return;
    }
    if (m_hall) {
        m_hall->renewTalkList();
        m_hall->renewRoomList();
    } else if (m_room) {
        m_room->getTeamRoomChat()->renewChatList();
    }
}

// The music of the screen before may play to its end.
void CFormATeamManage::playBGM() {
    if (!audio::isMusicPlaying()) {
        sound().playBgMscByTag(kMusic, true, true);
        // Once started, the music needs no further checks.
        unschedule(&CFormATeamManage::playBGM);
    }
}

void reenterDungeonHall() {
    CEctypeData& data = *scene().getEctypeData();
    request(Request::EnterDungeonHall).u16(data.getEctypeId()).sendAndWait();
    scene().replaceFormATeamManage(data.getEctypeId());
    // The data outlives the old screen and would otherwise keep the last team's state.
    data.setTeamState(TeamState::Gathering);
}

}  // namespace tavik
