#pragma once

#include <cstdint>
#include <string_view>

#include "tables/MainTownData.h"

namespace tavik {

/// The rows of the town table. A button of the town has its function as id and as tag.
enum class TownId : std::uint16_t {
    Tasks = 1001,
    Rewards,
    ActivityHall,
    Rankings,
    Shop,
    Recharge,

    Recruit = 2001,
    Fight,
    Mine,
    Handbook,
    Altar,
    Pavilion,
    Tower,
    Arena,

    Lineup = 3001,
    Backpack,
    Friends,
    SoulRefining,
    Mail,
    Settings,

    CardAdvance = 3101,
    /// Floats over the altar, and has no row of its own.
    AltarMonster = 20051,
};

/// The stages of the scene's weak guide: hints that block nothing.
enum WeakGuide : int {
    kNoHint,
    kMineHintDue,
    kMineHintShown,
    kPavilionHintDue,
    kPavilionOpened,
    kPavilionCharging,
    kPavilionCharged,
};

inline constexpr std::string_view kTownIconAtlas = "ui/mainlayericon.plist";
inline constexpr std::string_view kTownBuildingAtlas = "scene/mainLayerbuild.plist";
inline constexpr int kTownMusic = 5;

constexpr bool isBuildingId(int id) {
    return id >= 2000 && id <= 2999;
}

/// Null when the table lacks it.
const MAINTOWNCONFIG* townFunction(TownId id);
bool isLocked(const MAINTOWNCONFIG& function);
/// The player is on the very level that opens the function.
bool hasJustOpened(TownId id);

/// Where a button of the bottom menu sits while the menu is shown.
Point bottomMenuSlot(TownId id);

/// Does nothing while a line-up screen is shown.
void openOwnLineup();
/// Asks for the offers, and shows the shop on its card-drawing tab.
void openRecruiting();

}  // namespace tavik
