#pragma once

#include "server/services/Fights.h"
#include "tables/TollgateString.h"

// Whom a story stage sets against the player, and what it pays.
namespace tavik::server {

// Refuses an id that is no stage.
const TOLLCONFIG& stageRow(std::uint32_t stageId);
int stageCount(std::uint32_t area);
// The backdrop of a common or an elite area.
int sceneOf(std::uint32_t area);

FightSetup stageFight(const Role& role, std::uint32_t stageId);
// The table's coins and experience, and a roll for each of its drops.
Spoils stageSpoils(std::uint32_t stageId);

}  // namespace tavik::server
