#pragma once

#include "server/frame/Registry.h"

namespace tavik::server {

// What a player has done, for features that count it. A comment names the event's subject.
enum class EventKind {
    LevelReached,  // the level
    CoinsSpent,
    PremiumSpent,
    CardGained,         // card id
    StageWon,           // stage id
    EliteStageWon,      // stage id
    AreaOpened,         // area id
    ActivityWon,        // activity id
    TowerFloorWon,      // floor
    TeamDungeonWon,     // dungeon id
    ArenaFought,        // 1 when won
    PlunderFought,      // 1 when won
    CardDrawn,          // card id
    CardLevelled,       // new level
    CardAdvanced,       // new stage
    CardQualityRaised,  // new quality
    CardResolved,       // card id
    CardCombined,       // card id
    SkillUpgraded,      // level
    EquipStrengthened,  // new level
    EquipAdvanced,      // new stage
    SoulsRefined,
    StarTreeTrained,
    HelperAssigned,
    LineupChanged,  // cards in the line-up
    GoodsUsed,      // goods id
    ItemBought,     // item id
    Recharged,      // amount paid
    BoxOpened,
    DialSpun,
    IncenseRefined,
    CornucopiaUsed,
    FeastClaimed,
    OreCollected,  // ore id
    TreeCharged,
    TreeHarvested,
    HolyMonsterRaised,  // monster id
    FriendAdded,        // role id
    EnergyGiven,        // role id
    Worshipped,
    ChatSent,
};

struct Event {
    EventKind kind{};
    int subject = 0;
    int count = 1;
};

inline void announce(Role& role, const Event& event) {
    registry().event.run(role, event);
}

}  // namespace tavik::server
