/*
 * Reads the server's replies about friends and visited players into one store, then updates or
 * changes the screen that depends on them. Friends and line-ups may come in pages: each page is
 * appended and the next one asked for, and the screen changes only after the last. A visit starts
 * in visitLineup, which empties the old line-up and notes the player and the entrance for the
 * reply handler to use. Each read moves on through the packet, so the order of the reads is the
 * format and must not be changed.
 */
#include "social/NewFriendData.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/AppDataRecive.h"
#include "net/PageBound.h"
#include "net/Request.h"
#include "social/ChatRules.h"
#include "social/FriendLeaveMessage.h"
#include "social/FriendManage.h"
#include "social/PlayerListUi.h"

namespace tavik {
namespace {

constexpr int kSucceeded = 1;
constexpr int kLastLineupPage = 1;

// Adds behind what is already there, so the target has to be emptied before a list is loaded
// afresh.
template <class Record>
void append(std::vector<Record>& records, const std::vector<Record>& more) {
    records.insert(records.end(), more.begin(), more.end());
}

// `readTail` reads the fields that only this list has.
std::vector<PLAYERDATA> readPlayers(CPackage& in, const std::function<void(PLAYERDATA&)>& readTail) {
    // The level reaches the callback as its argument, so the body begins with the field after it.
    // readTail must take exactly what is left of the entry: two fields for a friend, one for a
    // request, none for a recommended player. A missed field would shift all that follow.
    return in.list<std::uint16_t>([&](int level) {
        PLAYERDATA entry{.level = level};
        entry.playerId = in.i32();
        entry.name = in.text(kNameWidth);
        entry.power = in.i32();
        entry.roleId = in.u8();
        entry.note = in.text(kNameWidth);
        readTail(entry);
        return entry;
    });
}

void readWornEquip(CPackage& in, EQUIPDATA& equip) {
    equip.equipId = in.u16();
    equip.level = in.u16();
    equip.stage = in.u8();
    // Four bytes are taken from the packet although only the low 16 bits are kept; a shorter read
    // would put the set and the attributes out of step.
    equip.mainValue = static_cast<std::uint16_t>(in.u32());
    equip.setId = in.u16();
    equip.attributes = CAppDataRecive::receiveAttributes(in);
}

FRIENDCARDDATA readVisitedCard(CPackage& in, int quality) {
    FRIENDCARDDATA visited;
    CARDDATA& card = visited.card;
    card.quality = quality;
    card.cardId = in.u16();
    card.level = in.u16();
    card.stage = in.u8();
    visited.power = in.u32();
    visited.activeFates = in.text(kNameWidth);
    // The number of skills and equips comes from FRIENDCARDDATA, not from the packet, so empty
    // slots take up their bytes too.
    for (SKILLDATA& skill : visited.skills) {
        skill.skillId = in.u16();
        skill.level = in.u16();
    }
    for (EQUIPDATA& equip : visited.equips) {
        readWornEquip(in, equip);
    }
    card.attack = in.u16();
    card.defence = in.u16();
    card.hp = in.u16();
    card.attributes = CAppDataRecive::receiveAttributes(in);
    return visited;
}

// Refreshes a friends screen only if one is open, unlike receivePlayerList, which opens one. The
// prompt for an empty list appears either way.
void showList(const std::vector<PLAYERDATA>& players, std::string_view emptyKey) {
    if (CFriendManage* screen = scene().getFriendManage()) {
        screen->loadLsitUi();
    }
    if (players.empty()) {
        prompt(text(emptyKey));
    }
}

void leaveFriendsScreen() {
    if (CFriendManage* screen = scene().getFriendManage()) {
        screen->removeThisUi();
    }
}

void askForLineup(int playerId) {
    request(Request::PlayerLineup).i32(playerId).sendAndWait();
}

}  // namespace

void CNewFriendData::receivePlayerList(CPackage& in) {
    append(m_friends, readPlayers(in, [&](PLAYERDATA& entry) {
               entry.hasNewMessage = in.u8() == 1;
               entry.canBeGivenEnergy = in.flag();
           }));
    // A cleared flag means that more pages follow. Until the last is in, the screen is left alone,
    // so it is built from the full list.
    if (askForNextPage(Reply::FriendList, !in.flag())) {
        return request(Request::FriendList).sendAndWait();
    }
    if (CFriendManage* screen = scene().getFriendManage()) {
        screen->loadLsitUi();
    } else {
        scene().replaceFriendManage();
    }
    if (m_friends.empty()) {
        prompt(text("J_LBWKQTJHY"));
    }
}

void CNewFriendData::receiveRecommendList(CPackage& in) {
    // Replaces the list instead of appending, so a refresh drops the earlier suggestions.
    m_recommended = readPlayers(in, [](PLAYERDATA&) {});
    showList(m_recommended, "J_MYHYTJXX");
}

void CNewFriendData::receiveApplyList(CPackage& in) {
    append(m_requests, readPlayers(in, [&](PLAYERDATA& entry) { entry.requestByte = in.u8(); }));
    showList(m_requests, "J_MYHYSQXX");
}

void CNewFriendData::receiveFriendFormationData(CPackage& in) {
    append(m_formation, in.list<std::uint8_t>([&](int quality) { return readVisitedCard(in, quality); }));
    // Further pages are asked for with the id that visitLineup stored before the first request.
    if (askForNextPage(Reply::PlayerLineup, in.u8() != kLastLineupPage)) {
        return askForLineup(m_visitedId);
    }
    supplementSkillAndEquip();
    leaveFriendsScreen();
    scene().replaceCard(m_entrance);
}

// An id of 0 marks an empty slot and is skipped. This runs after the last page, over the whole
// line-up, so no entry is filled in twice.
void CNewFriendData::supplementSkillAndEquip() {
    for (FRIENDCARDDATA& visited : m_formation) {
        for (SKILLDATA& skill : visited.skills) {
            if (skill.skillId != 0) {
                CAppDataRecive::supplementMsgFromSkillXML(skill, false);
            }
        }
        for (EQUIPDATA& equip : visited.equips) {
            if (equip.equipId != 0) {
                CAppDataRecive::supplementMsgFromEquipXML(equip, false);
            }
        }
        if (visited.card.cardId != 0) {
            CAppDataRecive::supplementMsgFromCardXML(visited.card, false);
        }
    }
}

void CNewFriendData::receiveFriendHomeData(CPackage& in) {
    m_visit.playerId = in.i32();
    m_visit.values[0] = in.u8();
    m_visit.name = in.text(kNameWidth);
    m_visit.values[1] = in.u8();
    m_visit.values[2] = in.u16();
    m_visit.values[3] = in.u16();
    m_visit.values[4] = in.u8();
    m_visit.values[5] = in.u8();
    m_visit.values[6] = in.u16();
    leaveFriendsScreen();
    scene().replaceFriendHomeUI();
}

void CNewFriendData::receiveRemoveFriendState(CPackage& in) {
    if (in.u8() != kSucceeded) {
        return prompt(text("FRIEND_SCSB"));
    }
    prompt(text("FRIEND_SCCG"));
    CPlayerListUi* list = scene().getPlayerListUi();
    // The row was stored when the button was pressed. The check covers kNoRow and a list that has
    // become shorter since; the entry must be gone before the list screen counts its pages again.
    if (list && m_row >= 0 && m_row < std::ssize(m_friends)) {
        m_friends.erase(m_friends.begin() + m_row);
        list->renewRemoveFriend();
        // Forgetting the row keeps a second reply from removing the friend who has moved up into
        // it.
        m_row = kNoRow;
    }
}

void CNewFriendData::receiveData(CPackage& in) {
    constexpr int kByPlayer = 1;
    CFriendLeaveMessage* popup = scene().getFriendLeaveMessage();
    if (!popup) {
        return;  // they would turn up among the next friend's messages
    }
    // The first field of a message tells who wrote it: 1 is the player, any other value the
    // friend.
    append(m_talk, in.list<std::uint8_t>([&](int lead) {
        TALKCELL message{.writer = lead == kByPlayer ? TALKCELL::Writer::Player : TALKCELL::Writer::Friend};
        message.text = in.text(kLeaveMessageWidth);
        message.minutesAgo = in.u32();
        return message;
    }));
    popup->renewUi();
}

void CNewFriendData::leaveMassageRenewManage(CPackage& in) {
    if (CFriendLeaveMessage* popup = scene().getFriendLeaveMessage()) {
        popup->leaveMassageRenewManage(in.u8() == kSucceeded);
    }
}

void CNewFriendData::deleteAllData() {
    m_friends.clear();
    m_recommended.clear();
    m_requests.clear();
}

void visitLineup(int playerId, LineupMode entrance) {
    // Must come first, because the store may not exist yet and is dereferenced on the next line.
    scene().friendData();
    CNewFriendData& data = *scene().getNewFriendData();
    // Arriving pages are appended, so the cards of the player visited before would otherwise stay
    // in front.
    data.deletFriendFormationData();
    data.setEntrance(entrance);
    data.setIdxBack(playerId);
    if (entrance == LineupMode::TeamRoom) {
        return request(Request::PlayerLineup).i32(playerId).send();  // no action on a member blocks the room
    }
    askForLineup(playerId);
}

}  // namespace tavik
