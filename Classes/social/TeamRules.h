#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The codes and the wording of the team dungeons.
namespace tavik {

/// A room as the hall lists it. Any other value counts as open.
enum class RoomState : std::uint8_t { Open = 1, Full = 2, Fighting = 3 };
enum class RoomChange : std::uint8_t { Added = 1, Updated = 2, Removed = 3 };

/// A room as its members see it.
enum class TeamState : std::uint8_t { Gathering = 1, Arranging = 3 };
enum class MemberKind : std::uint8_t { Member = 0, Captain = 1, Helper = 2 };

/// A dungeon's description, a format with five line breaks. The second one also leaves an empty line.
std::string dungeonDescription(std::string_view marked);

}  // namespace tavik
