#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/Kinds.h"
#include "social/TeamRules.h"

namespace tavik {

class CPackage;

/// A room in the hall's list.
struct ROOMCELL {
    int number = 0;
    std::string name{};
    int members = 0;
    RoomState state = RoomState::Open;
};

struct TEAMMEMBER {
    int roleId = 0;  ///< 0 in an empty place.
    std::uint32_t userId = 0;
    std::string name{};
    int level = 0;
    MemberKind kind = MemberKind::Member;

    bool isPresent() const { return roleId != 0; }
};

/// Place n is at index n - 1.
using TeamMembers = std::array<TEAMMEMBER, kPlaceCount>;

/// A friend who can be hired for an empty place.
struct FRIENDSHELPOUSDATA {
    int level = 0;
    std::uint32_t playerId = 0;
    std::string name{};
    std::uint32_t power = 0;
    int roleId = 0;
    std::uint32_t price = 0;
};

/// What one member gained in the fight.
struct SHOWITEMINFO {
    std::string playerName{};
    std::string iconFile{};
    int quality = 0;
    std::string itemName{};
    bool fragment = false;
};

/// What the server sends during one visit to a team dungeon.
class CEctypeData {
public:
    // Each reply also brings the screen that waits for it up to date, if it is still shown.
    void receiveTeamData(CPackage& in);
    void receiveRoomInfo(CPackage& in);
    void receiveTeamFormation(CPackage& in);
    void receiveRenewRoom(CPackage& in);
    void receiveFriendData(CPackage& in);
    void receiveTeamGain(CPackage& in);

    int getEctypeId() const { return m_dungeonId; }
    void setEctypeId(int dungeonId) { m_dungeonId = dungeonId; }
    /// Today's entries, used and allowed.
    int getUseNumber() const { return m_usedEntries; }
    int getCanUseNumber() const { return m_allowedEntries; }
    void addCount() { ++m_usedEntries; }
    /// The stamina that the server will take.
    int getExpendPower() const { return m_staminaCost; }

    const std::vector<ROOMCELL>& getAllRoomList() const { return m_rooms; }
    void clearRoomList() { m_rooms.clear(); }

    const std::string& getRoomName() const { return m_roomName; }
    int getRoomNumber() const { return m_roomNumber; }
    TeamState getTeamState() const { return m_teamState; }
    void setTeamState(TeamState state) { m_teamState = state; }
    TeamMembers& getEctypeTeamList() { return m_members; }
    void deleteFriendData() { m_helpers.clear(); }

    bool getWin() const { return m_won; }
    /// By user id.
    const std::map<std::uint32_t, SHOWITEMINFO>& getShowInfo() const { return m_gains; }
    void clearItemInfo() { m_gains.clear(); }

private:
    void listRoom(ROOMCELL room);

    int m_dungeonId = 0;
    int m_usedEntries = 0;
    int m_allowedEntries = 0;
    int m_staminaCost = 0;
    std::vector<ROOMCELL> m_rooms;

    std::string m_roomName;
    int m_roomNumber = 0;
    TeamState m_teamState = TeamState::Gathering;
    TeamMembers m_members;
    std::vector<FRIENDSHELPOUSDATA> m_helpers;

    bool m_won = false;
    std::map<std::uint32_t, SHOWITEMINFO> m_gains;
};

}  // namespace tavik
