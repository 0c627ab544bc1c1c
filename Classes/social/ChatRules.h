#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/Kinds.h"
#include "data/WorldChatData.h"

// The wording that the chats and the friends' messages share.
namespace tavik {

inline constexpr std::size_t kLeaveMessageWidth = 64;

/// How the ticker shows a system message. It stands where a player's message has the VIP level.
enum class TickerKind : std::uint8_t { Text = 8, ItemGained = 9 };

/// "Just now" below an hour, else in whole hours or days.
std::string ageByHours(std::uint32_t hours);
/// The same, but the first hour counts in minutes.
std::string ageByMinutes(std::uint32_t minutes);

std::string channelName(ChatChannel channel);
/// The name in brackets, as it stands before a message.
std::string channelTag(ChatChannel channel);

/// An input box's hint with another limit of two digits in it. One too short to hold a limit stays as it is.
std::string withLimit(std::string hint, int limit);

struct AnnouncedItem {
    ItemKind kind = ItemKind::None;
    int id = 0;

    bool operator==(const AnnouncedItem&) const = default;
};

/// From the "kind;id" of a system message. A missing part is 0.
AnnouncedItem announcedItem(std::string_view message);

}  // namespace tavik
