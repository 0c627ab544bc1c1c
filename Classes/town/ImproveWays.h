#pragma once

#include <string>
#include <string_view>

// The ways of growing stronger, and whether the player can follow them now.
namespace tavik {

/// Where a way leads: the thousands of its code.
enum class WayKind { Card = 1, Recruit, Formation, Goods, SoulRefining };

/// What a card way improves: the last two digits of its code.
enum class CardWay { Promote, LevelUp, Potential, Advance, Any, Skills, Strengthen, AdvanceEquipment };

enum class WayState { NoButton, Closed, Open };

struct ImproveWay {
    int code = 0;
    std::string title;
    std::string description;

    WayKind kind() const { return static_cast<WayKind>(code / 1000); }
    CardWay cardWay() const { return static_cast<CardWay>(code % 100); }
};

/// The part of a way's text that is read.
inline constexpr std::size_t kWayTextLimit = 127;

/// From "code;title;description", of which the first 127 bytes count. What is missing stays 0 or empty.
ImproveWay parseWay(std::string_view entry);
WayState stateOf(const ImproveWay& way);
/// Whether any card of the line-up could gain by it.
bool _isMatchCard(CardWay way);
/// Whether following a card way opens the line-up screen. Ways above the equipment's advance lead nowhere.
bool opensLineUp(CardWay way);

}  // namespace tavik
