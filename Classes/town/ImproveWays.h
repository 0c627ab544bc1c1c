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

/// From "code;title;description". What is missing stays 0 or empty.
ImproveWay parseWay(std::string_view entry);
WayState stateOf(const ImproveWay& way);
/// Whether any card of the line-up could gain by it.
bool _isMatchCard(CardWay way);

}  // namespace tavik
