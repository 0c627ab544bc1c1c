/*
 * Checks the rules of a fight without a scene, from reading the teams to the last round. The
 * fixture fills the team, beginFight() ties it to the state, and the rules then change cards and
 * state in place. With a fixed seed the draws are known, so damage, targets and drops can be
 * worked out by hand. Deaths, revivals and round ends are computed first and take full effect at a
 * commit. The last test ties it together: one seed must give the same steps headless, on the
 * worker thread and as a replay.
 */
#include <gmock/gmock.h>

#include "battle/RunningFight.h"
#include "battle/rules/FightCardRoundsData.h"
#include "battle/rules/FightSteps.h"
#include "battle/rules/Hits.h"
#include "battle/rules/RoundEnd.h"
#include "support/Wire.h"

namespace tavik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

// Seed 1 draws 89400484, 976015093, 1792756325, 721524505: a hit roll of 485, a crit roll of 5094, a variation of
// 10% and an effect roll of 6. These cards' stature is (700 / 3.5 + 100 + 300) / 3 = 200.
class FightRules : public testing::Test {
protected:
    FightRules() {
        // The first two numbers are a skill's own share of damage, 5 + 3 = 8 when all else is
        // absorbed; the third, where given, is the effect that it brings.
        inputs.skills = {{2001, {5, 3}}, {2101, {5, 3}}, {9001, {5, 3, 2005}}, {9101, {5, 3, kEffectLifeSteal}}};
        inputs.effectPercents = {{2005, 50}, {kEffectLifeSteal, 40}};
        team.rageGains = {.normalAttack = 30, .passiveSkill = 10, .skill = 20, .kill = 5};
    }

    // Puts equal cards into the slots and begins a new fight. A slot that is already filled gets a
    // fresh card, which lets a test call this once per case.
    void field(std::initializer_list<int> slots, FightMode mode = FightMode::Manual) {
        for (const int slot : slots) {
            team.addCard({.slot = slot,
                          .maxHp = 700,
                          .baseHp = 700,
                          .baseAttack = 300,
                          .baseDefence = 100,
                          .attackPercent = 100,
                          .defencePercent = 100,
                          .skills = {{{9001, 400, 0, 2, 50}, {2101, 400, 0, 2, 0}, {2001, 400, 0, 2, 0}, {3000}}}});
        }
        beginFight(state, team, mode, inputs);
    }
    void fieldAll(FightMode mode = FightMode::Manual) { field({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, mode); }

    TEAMDATA& card(int slot) { return *team.card(slot); }
    // Runs one skill from a known start: the draws begin again at seed 1, and the card may earn
    // rage again, which it otherwise does once an action. Life and rage stay changed afterwards.
    std::vector<DEFENDCARD> use(int slot, SkillUse skill) {
        state.random = Random(1);
        card(slot).rageGained = false;
        return findEnemy(state, card(slot), skill);
    }
    std::vector<int> targets(int slot, int skillId) {
        std::vector<int> slots;
        // Finding the targets also deals the damage, so the team is copied first and put back. One
        // line of a test cannot then wound or kill the targets of the next.
        const CFightCardTeamData before = team;
        for (const auto& result : use(slot, {skillId})) {
            slots.push_back(result.slot);
        }
        team = before;
        return slots;
    }
    // Each call moves the turn on, so a second call continues where the first has stopped.
    std::vector<int> nextSteps(int count) {
        std::vector<int> steps(count);
        std::ranges::generate(steps, [&] { return getCardOrder(state); });
        return steps;
    }

    FightInputs inputs{.seed = 1};
    // Declared before the state, which works on these cards, so that the team outlives it.
    CFightCardTeamData team;
    FightState state;
};

TEST_F(FightRules, TeamsAreReadWithoutStrayOrRepeatedSlots) {
    const auto fighter = [](const std::string& slot, const std::string& life) {
        std::string bytes = "04C6" + slot + "02 01" + life + "00000064 00000032 00000014 0001 0002 0064 0050 1E";
        for (int skill = 0; skill < 4; ++skill) {
            bytes += "2329 00010005 0002 0032";
        }
        return bytes;
    };
    // Slots 13 (0D) and 0 do not exist and are passed over. Slot 9 comes twice: the later life of
    // 200 (C8) wins, and the enemy is counted once.
    CPackage in = wire("00018705 01 FFFF 000B 01 0021 02 00000005 0000015E 1E 0A 14 05" + fighter("02", "00000064") +
                       fighter("0D", "00000064") + fighter("00", "00000064") + fighter("09", "00000064") +
                       fighter("09", "000000C8") + "0000");
    team.getTeamData(in);
    EXPECT_EQ(team.fightId, 100101u);
    EXPECT_EQ(team.copperPool, 350u);
    EXPECT_EQ(team.ownAlive, 1);
    EXPECT_EQ(team.enemyAlive, 1);
    EXPECT_EQ(card(2).position, (Point{276, 405}));
    EXPECT_EQ(card(2).zOrder, 11);
    // Read from the last fighter skill of 00010005, whose last two bytes hold the power.
    EXPECT_EQ(card(2).skills[3].power, 5);
    EXPECT_EQ(card(9).hp, 200);
    EXPECT_EQ(card(9).scale, 0.5f);
}

TEST_F(FightRules, RatingsFollowTheCurve) {
    // The chance grows more slowly than the rating: 10 gives 61, but 20 gives 100 and not 122.
    for (const auto& [rating, chance] :
         std::map<int, unsigned>{{0, 0}, {10, 61}, {20, 100}, {200, 501}, {1000, 1546}}) {
        EXPECT_EQ(getCritOrMissValue(rating), chance);
    }
}

TEST_F(FightRules, DamageFollowsTheFormula) {
    struct Case {
        const char* name;
        int skillId;
        unsigned damage;
        // Does nothing by default, so a case without special conditions can leave it out.
        void (*prepare)(TEAMDATA& attacker, TEAMDATA& target) = [](auto&, auto&) {};
    };
    // A dodge of 200 gives a chance of 501, above the hit roll of 485, so the hit misses; at 100
    // it lands. A critical hit is 1.5 x 220 = 330 and a taunted one 0.75 x 220 = 165. The veil
    // halves the 320 but not the 240 that is added to it.
    const Case cases[]{
        {"normal: 300 - 100 + 20", 1000, 220},
        {"critical", 1000, 330, [](auto& attacker, auto&) { attacker.crit = 6000; }},
        {"dodged", 1000, 0, [](auto&, auto& target) { target.dodge = 200; }},
        {"not quite dodged", 1000, 220, [](auto&, auto& target) { target.dodge = 100; }},
        {"one foe: 1.1 x 320 + 90 + 150", 2101, 592},
        {"all foes: 0.5 x 320 + 36 + 60", 2001, 256},
        {"veiled: 1.1 x 160 + 240", 2101, 416, [](auto&, auto& target) { target.reductionPercent = 50; }},
        {"absorbed: 5 + 3", 2101, 8, [](auto&, auto& target) { target.flatReduction = 500; }},
        {"taunted", 1000, 165,
         [](auto& attacker, auto& target) {
             attacker.effects[kEffectTaunt] = {.source = 7};
             target.skills[0] = {.id = kSkillTaunt, .rate = 25};
         }},
    };
    for (const Case& test : cases) {
        field({1, 7});
        test.prepare(card(1), card(7));
        EXPECT_EQ(use(1, {test.skillId}).at(0).value, test.damage) << test.name;
        EXPECT_EQ(card(7).hp, 700 - static_cast<int>(test.damage)) << test.name;
    }
}

TEST_F(FightRules, SkillsFindTheirTargets) {
    fieldAll();
    // Slots stand three to a row, so 5 is in the middle column and meets 8 in the enemy's front
    // row.
    EXPECT_THAT(targets(5, 1000), ElementsAre(8));
    EXPECT_THAT(targets(12, 2401), ElementsAre(1, 2, 3));
    EXPECT_THAT(targets(1, 9501), ElementsAre(10, 11, 12));
    EXPECT_THAT(targets(1, 2601), ElementsAre(8, 11));  // 89400484 % 3 = 1
    // The other two targets are open, but 11 may not be drawn twice.
    EXPECT_THAT(targets(1, 2301), testing::AllOf(testing::SizeIs(3), testing::Contains(11).Times(1)));
    EXPECT_THAT(targets(1, 7017), ElementsAre(7, 8, 9, 10, 11, 12));
    EXPECT_THAT(targets(1, 6000), IsEmpty());

    card(3).hp = 600;
    card(5).hp = 500;
    card(6).hp = 100;
    EXPECT_THAT(targets(1, 8101), ElementsAre(6));
    EXPECT_THAT(targets(1, 8201), ElementsAre(3, 5));
    card(5).effects[kEffectTaunt] = {.source = 12};
    // The taunt sends the attack to its source, 12, instead of the facing enemy.
    EXPECT_THAT(targets(5, 2101), ElementsAre(12));
    card(5).type = Profession::Treat;
    // A healer's normal attack goes to its own weakest card, 6 with 100 life, even while it is
    // taunted.
    EXPECT_THAT(targets(5, 1000), ElementsAre(6));

    card(7).hp = card(8).hp = card(9).hp = 0;
    // Once the front row has fallen, slot 2 takes 10, the first of the back row, and not 11 from
    // its own column.
    EXPECT_THAT(targets(2, 1000), ElementsAre(10));
    EXPECT_THAT(targets(2, 2401), ElementsAre(10, 11, 12));
    card(10).hp = card(11).hp = card(12).hp = 0;
    EXPECT_THAT(targets(2, 2601), IsEmpty());
}

TEST_F(FightRules, TurnsAlternateAndSkipWhoCannotAct) {
    team.firstMover = FirstMover::Enemy;
    field({1, 2, 3, 7, 8, 12});
    card(2).effects[1002] = {};
    card(8).hp = 0;
    // The sides take turns place by place: 7, 1, 8, 2, 9, 3 and so on to 12. The dead 8, the
    // disabled 2 and the empty slots drop out, which leaves 3 ahead of 12.
    EXPECT_THAT(nextSteps(6), ElementsAre(7, 1, 3, 12, kRoundEndStep, 7));
    state.g_queueBaseSkill.push(2);
    state.g_queueBaseSkill.push(8);
    // Queued slots go before the normal order, so 2 acts although its turn was skipped above. The
    // dead 8 is dropped, and 1 follows the 7 that came last.
    EXPECT_THAT(nextSteps(2), ElementsAre(2, 1));

    team.enemyAlive = 0;
    // The round limit is looked at before the survivors, so even a side without enemies has lost
    // at round 30.
    state.g_iRounds = 30;
    EXPECT_EQ(getCardOrder(state), kFightOverStep);
    EXPECT_EQ(state.g_iWinGame, FightOutcome::Lost);
}

TEST_F(FightRules, RageComesOnceAnActionAndFiresOnlyWhenItMay) {
    field({1, 7, 8});
    card(8).hp = 1;
    use(1, {2001});
    // The skill hits both 7 and 8 but brings its 20 just once; the 5 is for killing 8.
    EXPECT_EQ(card(1).rage, 20 + 5);
    EXPECT_EQ(team.enemyAlive, 1);

    card(1).rage = card(7).rage = 90;
    use(1, {1000});
    use(7, {1000});
    // Both cards pass 100 with 90 + 30, but in manual mode only the enemy fires by itself; slot 1
    // waits for the player.
    EXPECT_EQ(state.g_queueBaseSkill, std::queue<int>({7}));
    // The choice repeats every three rounds: the second skill, the third, then a normal attack, so
    // round 4 is like round 1.
    for (const auto& [round, skillId] : std::map<int, int>{{1, 2101}, {2, 2001}, {3, 1000}, {4, 2101}}) {
        state.g_iRounds = round;
        EXPECT_EQ(selectSkill(state, card(1)).id, skillId);
    }
    state.g_bUseBaseSkill = true;
    EXPECT_EQ(selectSkill(state, card(1)).id, 9001);
}

TEST_F(FightRules, EffectsArePlacedReplacedAndUndone) {
    field({1, 7});
    card(7).maxHp = card(7).hp = 10'000;
    // The effect roll is 6, so a chance of 5 fails here and a chance of 6 is just enough below.
    EXPECT_EQ(use(1, {2101, 5, 2001}).at(0).effectId, kNoEffect);
    use(1, {2101, 6, 2001});
    use(1, {2101, 6, 2005});
    card(7).boss = true;
    use(1, {2101, 100, 1002});
    // 2005 has pushed out 2001, which uses the same slot, and the boss has withstood 1002 in spite
    // of its chance of 100.
    EXPECT_THAT(card(7).effects, ElementsAre(Key(2005)));
    // 40% of the 592 damage is 236.8, cut to 236. The attacker's life rises from 700 to 936, past
    // its maximum.
    EXPECT_EQ(use(1, {2101, 100, kEffectLifeSteal}).at(0).effectValue, 236u);
    EXPECT_EQ(card(1).hp, 936);

    // 150% turns an attack of 300 into 450 and a power of 400 into 600. It lasts through one round
    // end, and the second restores both.
    use(1, {kSkillSetAttack, 150, kEffectAttackChanged});
    getDot(state);
    EXPECT_EQ(card(1).attack, 450);
    EXPECT_EQ(card(1).skills[1].power, 600);
    getDot(state);
    EXPECT_EQ(card(1).attack, 300);
    EXPECT_EQ(card(1).skills[1].power, 400);
}

TEST_F(FightRules, DeathsAndRevivalsWaitForTheirCommit) {
    field({1, 7, 8}, FightMode::Automatic);
    card(7).hp = 200;
    card(7).effects[2005] = {.source = 1, .roundsLeft = 3, .value = 300};
    // 2005 takes 50% of 300, so 150 of the 200 life goes and 50 is left. Records are kept by slot
    // - 1, hence 6 for slot 7.
    getDot(state);
    EXPECT_EQ(card(7).hp, 50);
    EXPECT_THAT(state.g_pDotCount.at(6).effects, ElementsAre(2005));
    getDot(state);
    EXPECT_TRUE(state.g_pDotCount.at(6).dead);
    // The second 150 is fatal, but the life stays at 50 until the commit; only the record says
    // dead. The killer's rage, 5 for slot 1, does come at once.
    EXPECT_EQ(card(7).hp, 50);
    EXPECT_EQ(card(1).rage, 5);
    commitRoundEnd(state);
    EXPECT_EQ(card(7).hp, 0);
    EXPECT_EQ(team.enemyAlive, 1);

    card(8).skills[0] = {.id = kSkillRevive, .rate = 50};
    card(8).rage = 100;
    fightDataGenerator(state, 8);
    // The revival gives half of 700 and counts the enemy again at once, while the alive flag waits
    // for commitAction().
    EXPECT_EQ(card(7).hp, 350);
    EXPECT_EQ(team.enemyAlive, 2);
    EXPECT_FALSE(card(7).alive);
    commitAction(state);
    EXPECT_TRUE(card(7).alive);
}

TEST_F(FightRules, EachEnemyDropsOnceAndStonesEndTheCopper) {
    team.copperPool = 1000;
    team.stonePool = 5;
    field({1, 7, 8});
    const Drop copper = getCoinOrMagicStone(state, card(7));
    EXPECT_EQ(copper.amount, 93u + 101);
    // The enemy has already dropped, so asking again gives nothing, though the pool is not empty.
    EXPECT_EQ(getCoinOrMagicStone(state, card(7)).kind, DropKind::None);

    state.random = Random(1);
    card(8).boss = true;
    EXPECT_EQ(getCoinOrMagicStone(state, card(8)).amount, 3u + 1);
    // The stone drop has emptied what was left of the copper pool.
    EXPECT_EQ(team.copperPool, 0u);
    // Counts the two drops, not the amounts in them.
    EXPECT_EQ(state.g_iCoinStoneNum, 2);
}

TEST_F(FightRules, AReplayPassesOverEmptySlotsAndShowsEachRoundEndOnce) {
    // A replay takes its outcome from the server's word, not from who is left standing.
    inputs.replayWon = true;
    for (const char* page : {"02 03E8 07 01 00 00000064 00 0000 00000000 00 00"  // an empty slot acts
                             "0E 03E8 07 01 00 00000064 00 0000 00000000 00 00"  // no slot at all
                             "01 03E8 07 01 00 0000000A 00 07D5 00000000 00 1E"
                             "00 07 00000005 00 00 07D5 0000 00",
                             "00 01 00000000 00 1E 0000 00"}) {
        CPackage in = wire(page);
        CFightCardRoundsData().getRoundsData(in, state);
    }
    field({1, 7}, FightMode::Replay);
    int steps = 0;
    EXPECT_EQ(playOut(state, [&] { ++steps; }), FightOutcome::Won);
    // One action and two round ends; the two stray actions on the first pages make no step.
    EXPECT_EQ(steps, 3);
    // 700 less 10 from the hit and 5 from the round end.
    EXPECT_EQ(card(7).hp, 685);
    // Just the record of the second round end is left, for slot 1; that of slot 7 is not shown
    // again.
    EXPECT_THAT(state.g_pDotCount, ElementsAre(Key(0)));
}

// A step and the lives that it leaves.
std::vector<int> snapshot(const FightState& state) {
    // Taken while the step is still at the head of the list, so it must be called before
    // removeHead().
    std::vector<int> numbers{state.g_bIsFight ? state.attackList.front().action.skillId : kRoundEndStep};
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        numbers.push_back(state.card(slot)->hp);
    }
    return numbers;
}

TEST_F(FightRules, OneSeedGivesOneFightHeadlessThreadedAndReplayed) {
    fieldAll(FightMode::Automatic);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        card(slot).maxHp = card(slot).hp = 3000;
        card(slot).dodge = card(slot).crit = 1000;
    }
    card(4).skills[0] = {.id = kSkillRevive, .rate = 50};
    card(11).type = Profession::Treat;
    // Copied before the first run, which uses up the lives of the original.
    CFightCardTeamData threadedTeam = team;
    CFightCardTeamData replayedTeam = team;

    FightState replay;
    std::vector<std::vector<int>> expected;
    const FightOutcome outcome = playOut(state, [&] {
        expected.push_back(snapshot(state));
        // The first run writes the script for the replay: who acts, the results of each action,
        // and the losses at each round end.
        replay.g_queueBaseSkill.push(state.g_bIsFight ? state.attackList.front().action.attacker : kRoundEndStep);
        if (state.g_bIsFight) {
            return replay.serverAttackList.push_back(state.attackList.front());
        }
        auto& round = replay.allDots.emplace_back();
        for (const auto& [index, record] : state.g_pDotCount) {
            // The state counts its records from 0, while a replay's round counts by slot from 1.
            round[index + 1] = record;
        }
    });
    // Guards against a fight so short that equal lists would prove little.
    ASSERT_GT(expected.size(), 40u);

    std::vector<std::vector<int>> steps;
    beginFight(replay, replayedTeam, FightMode::Replay, inputs);
    playOut(replay, [&] { steps.push_back(snapshot(replay)); });
    EXPECT_EQ(steps, expected);

    steps.clear();
    RunningFight threaded;
    beginFight(threaded, threadedTeam, FightMode::Automatic, inputs);
    // This run drives the worker by hand, so it must give the opening rage itself, before the
    // thread starts.
    applyOpeningRage(threadedTeam);
    threaded.start();
    threaded.requestStep();
    while (threaded.g_iWinGame == FightOutcome::Running) {
        // Calls for a pickup at no real place while the worker is busy; the count of 0 below shows
        // that nothing was collected.
        threaded.pickUp({});
        if (threaded.isStepReady()) {
            steps.push_back(snapshot(threaded));
            // A step is taken off or committed before the next is requested, since the worker goes
            // on from the state this leaves.
            threaded.g_bIsFight ? removeHead(threaded) : commitRoundEnd(threaded);
            threaded.requestStep();
        }
    }
    // The thread is stopped before the final values are read.
    threaded.stop();
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(threaded.g_iWinGame, outcome);
    EXPECT_EQ(threaded.g_iCoinStoneNum, 0);
    EXPECT_FALSE(threaded.isStepReady());
}

}  // namespace
}  // namespace tavik
