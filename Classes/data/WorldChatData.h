#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavik {

enum class ChatChannel : std::uint8_t { World = 1, Team = 2, Guild = 3, System = 4 };

struct WORLDMSG {
    ChatChannel channel = ChatChannel::World;
    int vipLevel = 0;
    std::string sender;
    std::string text;
    std::uint32_t minutesAgo = 0;
};

/// The latest messages of each chat channel, newest first.
class CWorldChatData {
public:
    /// Drops the channel's oldest message when it is full. A message of an unknown channel is not kept.
    void add(WORLDMSG message);
    void clearTeamChatMsg() { team.clear(); }

    int header = 0;
    std::vector<WORLDMSG> world;
    std::vector<WORLDMSG> team;
    std::vector<WORLDMSG> system;
};

}  // namespace tavik
