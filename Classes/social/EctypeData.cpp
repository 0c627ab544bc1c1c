/*
 * Reads the server's team dungeon packets into CEctypeData, then brings the screen that shows them
 * up to date if it is open. Values must be read in the order in which the packet holds them, even
 * those that go unused. In the lists read with untilZero, the loop hands out one key at a time,
 * and its body must consume the rest of that entry before the next key is read.
 */
#include "social/EctypeData.h"

#include <algorithm>

#include "core/MainScene.h"
#include "data/AddArticle.h"
#include "net/PageBound.h"
#include "net/Request.h"
#include "social/FormATeamManage.h"
#include "social/TeamFriend.h"
#include "social/TeamHandle.h"

namespace tavik {
namespace {

// Null without the team screen and also while that shows no room, so callers need only one check.
CTeamHandle* shownRoom() {
    const CFormATeamManage* frame = scene().getFormATeamManage();
    return frame ? frame->getTeamHandle() : nullptr;
}

ROOMCELL readRoom(CPackage& in, int number) {
    ROOMCELL room{.number = number};
    room.name = in.text(kNameWidth);
    room.members = in.u8();
    return room;
}

TEAMMEMBER readMember(CPackage& in, int roleId) {
    TEAMMEMBER member{.roleId = roleId};
    member.userId = in.u32();
    member.name = in.text(kNameWidth);
    member.level = in.u16();
    member.kind = in.read<MemberKind>();
    return member;
}

FRIENDSHELPOUSDATA readHelper(CPackage& in, int level) {
    FRIENDSHELPOUSDATA helper{.level = level};
    helper.playerId = in.u32();
    helper.name = in.text(kNameWidth);
    helper.power = in.u32();
    helper.roleId = in.u8();
    helper.price = in.u32();
    return helper;
}

/// Also stores the item, unless it is another member's, which has no key.
SHOWITEMINFO readGain(CPackage& in) {
    SHOWITEMINFO gain{.playerName = in.text(kNameWidth)};
    const auto kind = in.read<ItemKind>();
    const int key = in.u16();
    // A card, or an item for which gainItem returns nothing, leaves only the player's name filled
    // in.
    if (const auto item = kind == ItemKind::Card ? std::nullopt : gainItem(in, kind, key)) {
        gain.iconFile = item->iconFile;
        gain.quality = item->quality;
        gain.itemName = item->name;
        gain.fragment = kind == ItemKind::Goods && isFragment(item->goodsKind);
    }
    return gain;
}

}  // namespace

// A room may be listed already, from a change that was pushed before the page came.
void CEctypeData::listRoom(ROOMCELL room) {
    // Replaced where it stands, so a room number is listed once and keeps its position.
    if (const auto listed = std::ranges::find(m_rooms, room.number, &ROOMCELL::number); listed != m_rooms.end()) {
        *listed = std::move(room);
    } else {
        m_rooms.push_back(std::move(room));
    }
}

void CEctypeData::receiveTeamData(CPackage& in) {
    m_usedEntries = in.u8();
    m_allowedEntries = in.u8();
    m_staminaCost = in.u8();
    // The list is not cleared first, since a page adds to those before it. changeHallOrRoom
    // empties it when a room opens.
    for (const int number : in.untilZero<std::uint16_t>()) {
        ROOMCELL room = readRoom(in, number);
        room.state = in.read<RoomState>();
        listRoom(std::move(room));
    }
    if (const bool lastPage = in.flag(); askForNextPage(Reply::RoomList, !lastPage)) {
        request(Request::MoreRooms).sendAndWait();
    }
    if (CFormATeamManage* frame = scene().getFormATeamManage()) {
        frame->backToHall();
    }
}

void CEctypeData::receiveRoomInfo(CPackage& in) {
    m_roomName = in.text(kNameWidth);
    m_roomNumber = in.u16();
    if (CTeamHandle* room = shownRoom()) {
        room->renewRoomNumberAndName();
    }
}

void CEctypeData::receiveTeamFormation(CPackage& in) {
    // A place that the packet does not mention must end up empty.
    m_members = {};
    m_teamState = in.read<TeamState>();
    for (const int roleId : in.untilZero<std::uint8_t>()) {
        const std::size_t place = in.u8();
        TEAMMEMBER member = readMember(in, roleId);
        // The member has been read in full by now, so dropping one with a place out of range
        // leaves the reader at the next entry.
        if (place >= 1 && place <= m_members.size()) {
            m_members[place - 1] = std::move(member);
        }
    }
    if (CTeamHandle* room = shownRoom()) {
        room->renewTeamUi();
    }
}

void CEctypeData::receiveRenewRoom(CPackage& in) {
    const auto change = in.read<RoomChange>();
    const int number = in.u16();
    ROOMCELL room = readRoom(in, number);
    const auto listed = std::ranges::find(m_rooms, number, &ROOMCELL::number);
    // listRoom may grow the vector and so invalidate the iterator, which this branch does not use
    // afterwards.
    if (change == RoomChange::Added) {
        listRoom(std::move(room));
    } else if (change == RoomChange::Updated && listed != m_rooms.end()) {
        // This packet carries no state, so the listed one is kept. An update for a room that is
        // not listed is ignored.
        room.state = listed->state;
        *listed = std::move(room);
    } else if (change == RoomChange::Removed && listed != m_rooms.end()) {
        m_rooms.erase(listed);
    }
    if (CFormATeamManage* frame = scene().getFormATeamManage()) {
        frame->setUpdataState(true);
    }
}

void CEctypeData::receiveFriendData(CPackage& in) {
    // Without the picker the list stays unread, and m_helpers keeps what it had.
    if (CTeamFriend* picker = scene().getTeamFriend()) {
        m_helpers = in.list<std::uint16_t>([&](int level) { return readHelper(in, level); });
        picker->loadTableView(m_helpers);
    }
}

void CEctypeData::receiveTeamGain(CPackage& in) {
    m_won = in.u8() == 1;
    for (const std::uint32_t userId : in.untilZero<std::uint32_t>()) {
        // A second gain for the same user replaces the first. Older users' gains stay until
        // clearItemInfo.
        m_gains[userId] = readGain(in);
    }
}

}  // namespace tavik
