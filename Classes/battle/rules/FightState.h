#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <queue>
#include <vector>

#include "battle/rules/FightCardTeamData.h"
#include "core/ScreenArguments.h"
#include "engine/Random.h"

namespace tavik {

enum class DropKind { None = 0, Copper = 1, Stone = 2 };

struct Drop {
    DropKind kind = DropKind::None;
    std::uint32_t amount = 0;
};

/// Only the server sends `KilledReleasingTaunts`.
enum class Death : std::uint8_t { None = 0, Killed = 1, KilledReleasingTaunts = 2 };

/// What one action did to one target. A miss carries nothing but the slot.
struct DEFENDCARD {
    int slot = 0;
    bool hit = false;
    bool crit = false;
    std::uint32_t value = 0;  ///< Damage dealt or life restored.
    Death death = Death::None;
    int effectId = kNoEffect;
    std::uint32_t effectValue = 0;  ///< The life stolen.
    Drop drop;

    bool dead() const { return death != Death::None; }
};

/// One card using one skill.
struct CARDATTACK {
    int attacker = 0;
    int skillId = kNormalAttack;
    std::vector<DEFENDCARD> results;  ///< In the order in which the targets were chosen.
};

struct ATTACKLIST {
    CARDATTACK action;
    int rageAfter = 0;  ///< The attacker's.
};

/// What a round end did to one card.
struct DOTCOUNT {
    int slot = 0;  ///< Its key in the map that holds it.
    int loss = 0;
    bool dead = false;
    int rage = 0;
    std::vector<int> effects;  ///< Those still active.
};

enum class FightOutcome { Running = -1, Lost = 0, Won = 1 };

/// All that a fight needs from outside, copied at its start so that the rules touch nothing shared.
struct FightInputs {
    struct SkillTerms {
        int strength = 0;
        int quality = 0;
        int extraEffect = kNoEffect;
    };

    /// With the skills and effects of the loaded tables.
    static FightInputs fromTables(std::uint32_t seed);

    std::uint32_t seed = 0;
    std::map<int, SkillTerms> skills;
    std::map<int, int> effectPercents;
    int openStageIndex = 0;
    bool replayWon = false;
};

/// One battle, between two steps. A step is an action or a round end.
struct FightState {
    CFightCardTeamData* g_pTeamData = nullptr;
    FightInputs inputs;
    Random random{0};

    std::atomic<FightMode> g_iControlModel = FightMode::Manual;
    std::atomic<FightOutcome> g_iWinGame = FightOutcome::Running;
    int g_iRounds = 1;
    /// Drops made and not yet picked up.
    std::atomic<int> g_iCoinStoneNum = 0;
    /// A replayed action removed effects that none of its results shows.
    std::atomic<bool> g_bIsRefrash = false;

    /// Whether the step to show is the action at the front of `attackList`, or the round end in `g_pDotCount`.
    bool g_bIsFight = true;
    std::deque<ATTACKLIST> attackList;
    /// The last round end, by slot - 1.
    std::map<int, DOTCOUNT> g_pDotCount;

    /// Slots whose rage skill fires before the turn order goes on. In a replay, all the steps in their order.
    std::queue<int> g_queueBaseSkill;
    /// The acting card came from that queue.
    bool g_bUseBaseSkill = false;
    std::array<int, kSlotCount + 1> g_pOrderList{};
    std::size_t nextInOrder = 0;
    int g_iRecoverPer = 0;

    // What is left of a replay: its actions, and its round ends by slot.
    std::deque<ATTACKLIST> serverAttackList;
    std::deque<std::map<int, DOTCOUNT>> allDots;

    bool isReplay() const { return g_iControlModel == FightMode::Replay; }
    TEAMDATA* card(int slot) const { return g_pTeamData ? g_pTeamData->card(slot) : nullptr; }
    TEAMDATA* livingCard(int slot) const { return g_pTeamData ? g_pTeamData->livingCard(slot) : nullptr; }
};

}  // namespace tavik
