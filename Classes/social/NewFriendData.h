#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ScreenArguments.h"
#include "social/FriendCardData.h"

namespace tavik {

class CPackage;

/// A friend, a recommended player, or one who asks to be a friend.
struct PLAYERDATA {
    int level = 0;
    int playerId = 0;
    std::string name{};
    int power = 0;
    int roleId = 0;
    std::string note{};

    // Of a friend
    bool hasNewMessage = false;
    bool canBeGivenEnergy = false;
    // Of a request
    int requestByte = 0;
};

/// A message that two friends left each other.
struct TALKCELL {
    enum class Writer { Player, Friend };

    Writer writer = Writer::Player;
    std::string text{};
    std::uint32_t minutesAgo = 0;
};

/// Another player's home. No screen shows it.
struct FriendVisit {
    int playerId = 0;
    std::string name{};
    std::array<int, 7> values{};
};

/// What the server sends about friends, and about any player whose line-up is visited.
class CNewFriendData {
public:
    static constexpr int kNoRow = -1;

    // Each reply also brings the screen that waits for it up to date.
    void receivePlayerList(CPackage& in);
    void receiveRecommendList(CPackage& in);
    void receiveApplyList(CPackage& in);
    void receiveFriendFormationData(CPackage& in);
    void receiveFriendHomeData(CPackage& in);
    void receiveRemoveFriendState(CPackage& in);
    void receiveData(CPackage& in);
    void leaveMassageRenewManage(CPackage& in);

    std::vector<PLAYERDATA>& getPlayerListData() { return m_friends; }
    std::vector<PLAYERDATA>& getRecommendListData() { return m_recommended; }
    std::vector<PLAYERDATA>& getApplyListData() { return m_requests; }
    const std::vector<FRIENDCARDDATA>& getFriendFormation() const { return m_formation; }
    const FriendVisit& getFriendVisitData() const { return m_visit; }
    /// The newest first.
    std::vector<TALKCELL>& getTalkListData() { return m_talk; }

    /// Empties the three lists of players.
    void deleteAllData();
    void deletFriendFormationData() { m_formation.clear(); }
    void deleteTalkListData() { m_talk.clear(); }

    /// The row of the friend whose button was pressed last.
    int getIdx() const { return m_row; }
    void setIdx(int row) { m_row = row; }
    /// Where the visited line-up was asked from, and whose it is.
    LineupMode getEntrance() const { return m_entrance; }
    void setEntrance(LineupMode entrance) { m_entrance = entrance; }
    int getIdxBack() const { return m_visitedId; }
    void setIdxBack(int playerId) { m_visitedId = playerId; }

private:
    void supplementSkillAndEquip();

    int m_row = kNoRow;
    LineupMode m_entrance = LineupMode::Friend;
    int m_visitedId = 0;
    std::vector<PLAYERDATA> m_friends;
    std::vector<PLAYERDATA> m_recommended;
    std::vector<PLAYERDATA> m_requests;
    std::vector<FRIENDCARDDATA> m_formation;
    FriendVisit m_visit;
    std::vector<TALKCELL> m_talk;
};

/// Asks for a player's line-up, whose screen opens once it has arrived and later returns to the entrance.
void visitLineup(int playerId, LineupMode entrance);

}  // namespace tavik
