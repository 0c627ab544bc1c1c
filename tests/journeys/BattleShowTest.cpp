/*
 * Plays staged fights on the battle field and judges them by what appears on the screen. A test
 * scripts its blows or arms its teams, starts the fight, then waits for a picture or a text to
 * show, lets a stretch of battle time pass and takes a picture. Blows are scripted before the
 * start and awaited in the order of the script, because the fight moves on while the test waits.
 * The scripted fights run as replays; the two lessons run in manual mode, where a touch decides
 * how they go on.
 */
#include "battle/FightCard.h"
#include "battle/FightCardManager.h"
#include "battle/RunningFight.h"
#include "core/MainScene.h"
#include "data/TollgateData.h"
#include "engine/Director.h"
#include "support/Journey.h"
#include "support/StagedFight.h"

namespace tavik {
namespace {

using staged::hit;

class BattleShow : public Journey {
protected:
    BattleShow() { enterTown(); }

    /// In the battle's own seconds, which its speed shortens.
    void watch(float seconds) { game().wait(seconds / director().getTimeScale()); }
    // Found by place alone: the first child of the scene's first child. That holds only while a
    // fight is on the stage, and cardAt casts this node without a check.
    Node* field() { return scene().getChildren().front()->getChildren().front(); }
    const CFightCard* cardAt(int slot) { return static_cast<CFightCardManager*>(field())->cardAt(slot); }

    // For use once the last blow has played out. A card that keeps a shift, a size or a turn from
    // an animation fails under its slot number; the field itself must stand at the origin again.
    void expectEveryCardAtRest() {
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            const CFightCard* card = cardAt(slot);
            EXPECT_EQ(card->getPosition(), CFightCardTeamData::positionOf(slot)) << slot;
            EXPECT_FLOAT_EQ(card->getScaleX(), card->stance().scale) << slot;
            EXPECT_NEAR(card->getRotation(), 0, 0.01) << slot;
        }
        EXPECT_EQ(field()->getPosition(), Point());
    }
};

struct GroupShow {
    int group;
    int skill;
    const char* element;
    float inFlight;  // seconds after the element first shows
};

// The rows are scripted in this order and awaited in the same one, so a row may be added anywhere
// as long as both loops walk the table alike.
constexpr GroupShow kGroups[] = {
    {10, 7002, "auraRed*", 0.2f},        {11, 8001, "auraGreen*", 0.2f},    {12, 9102, "fallingBell.png", 1.42f},
    {13, 9020, "shade.png", 0.25f},      {14, 9201, "orbFire*", 0.28f},     {15, 9401, "whirlwind.png", 0.6f},
    {16, 9403, "spinningBlade*", 0.3f},  {17, 9004, "chargingBoar*", 0.5f}, {18, 9003, "dragon01.png", 0.35f},
    {19, 2002, "meteor.png", 0.5f},      {20, 2401, "quake*", 0.62f},       {21, 9101, "claws*", 0.15f},
    {22, 9402, "flyingBlade.png", 0.5f}, {23, 9601, "surge*", 0.3f},        {24, 9002, "sunDisc.png", 0.65f},
};

class BattleShowBySide : public BattleShow, public testing::WithParamInterface<int> {};

TEST_P(BattleShowBySide, EveryAnimationGroupIsDrawnAndLeavesNothingBehind) {
    const int attacker = GetParam();
    for (const GroupShow& show : kGroups) {
        // Damaging skills go to the other side and the rest to the attacker's own. Each strikes
        // two cards, the second and the fifth of that side.
        const int first = isDamagingSkill(show.skill) ? firstOpponentOf(attacker) : firstAllyOf(attacker);
        const std::uint32_t value = isStatSkill(show.skill) ? 0 : 60;
        staged::script({attacker, show.skill, {hit(first + 1, value), hit(first + 4, value)}});
    }
    staged::start(staged::fullField(FightType::Arena), FightMode::Replay);

    for (const GroupShow& show : kGroups) {
        game().until("name" + std::to_string(show.skill) + ".png");
        watch(0.9f);
        game().until(show.element, 3);
        watch(show.inFlight);
        picture("battle-group" + std::to_string(show.group) + (isOwnSlot(attacker) ? "-own" : "-enemy"));
    }
    game().until("ui/lose.png");
    watch(0.7f);
    expectEveryCardAtRest();
    // Two nodes for each slot and two for the whole field, so an effect that was not taken away
    // raises the count.
    EXPECT_EQ(field()->getChildren().size(), 2 * kSlotCount + 2) << "cards, shadows, background and the dark layer";
}

INSTANTIATE_TEST_SUITE_P(OwnAndEnemy, BattleShowBySide, testing::Values(2, 8));

TEST_F(BattleShow, EveryAttackStyleStrikesAndReturnsHome) {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const int target = slot % kSideSize == 0 ? firstAllyOf(slot) : firstOpponentOf(slot) + 1;
        // Each slot deals its own number, by which its blow is recognised. The factor of three
        // lets a flurry split evenly: slot 1 deals 33 and "33" is awaited, while slot 5 deals 45
        // and "15" is awaited.
        staged::script({slot, kNormalAttack, {hit(target, 3 * (10 + slot))}});
    }
    staged::start(staged::fullField(FightType::Arena), FightMode::Replay);
    watch(0.85f);
    picture("battle-versus");

    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // These slots send a missile, which has to be caught in flight before the wait for the
        // number of the blow.
        if (slot % kSideSize == 4) {
            game().until("fire.png");
            watch(0.2f);
            picture("battle-missile" + std::to_string(slot));
        }
        const bool flurry = slot % kSideSize == 5;
        game().until(std::to_string((flurry ? 1 : 3) * (10 + slot)));
        watch(0.18f);
        picture("battle-style" + std::to_string(slot));
    }
    game().until("ui/lose.png");
    watch(0.5f);
    picture("battle-defeat");
    expectEveryCardAtRest();
}

TEST_F(BattleShow, BossEntersAfterTheOthersAndPassiveSkillsAndStatesLeaveTheirMarks) {
    const auto team = staged::fullField(FightType::Arena);
    team->boss = team->card(8)->boss = true;
    // Skills are replaced before the start, so that slots 2 and 9 have passive skills to show
    // ahead of the first scripted blow.
    team->card(2)->skills = {{{kNormalAttack}, {3001}, {3102}, {3201}}};
    team->card(2)->baseHp = 800;
    team->card(9)->skills[1].id = 3100;
    DEFENDCARD critical = hit(7, 432, 2001);
    critical.crit = true;
    staged::script({1, 9002, {critical, hit(8, 5, 2002), hit(9, 5, 1002), hit(10, 5, 1001), hit(11, 5, 1003), {12}}});
    staged::script({3, 7003, {hit(1, 0, 4200), hit(3, 0, 4300), hit(4, 0, 4000), hit(4, 0, 4100), hit(5, 0, 4400)}});
    // The cleanse goes to slot 9 alone. One mark must therefore vanish while the sleep mark on
    // another card stays, which the last lines check.
    staged::script({12, 8002, {hit(9, 5, kEffectCleanse)}});
    staged::start(team, FightMode::Replay);
    watch(0.85f);
    picture("battle-boss");

    game().until("nilin.png");
    watch(0.55f);
    picture("battle-passive");
    game().until("luohan.png");
    game().until("changsheng.png");
    game().until("200", 0.1f);
    game().until("name9002.png");
    watch(0.35f);
    picture("battle-rage");
    game().until("effect/crit.png");
    watch(0.3f);
    picture("battle-critical");
    game().until("name8002.png");
    // The name of the third skill is the moment to look: the first two skills have left their
    // marks and the cleanse has not yet removed one.
    for (const char* mark : {"markBurn*", "markPoison*", "markFrozen*", "markSleep*", "markStun*", "markWard*",
                             "markVeil*", "effect/markTaunt.png", "effect/markHealth.png"}) {
        EXPECT_TRUE(game().sees(mark)) << mark;
    }
    game().untilGone("markFrozen*");
    watch(0.6f);
    picture("battle-marks");
    EXPECT_TRUE(game().sees("markSleep*"));
}

TEST_F(BattleShow, DropLessonWaitsForThePickupAndThenForATouch) {
    const auto team = staged::teams(FightType::Stage, {staged::card(1, 2222), staged::card(7, 7101)});
    team->fightId = kDropLessonFight;
    team->copperPool = 50;
    staged::start(team, FightMode::Manual);

    game().until("@PILOT_GETITEM");
    // Five battle seconds without a touch. The coin must still be lying there for the tap that
    // follows.
    watch(5);
    picture("battle-lesson-drop");
    game().tap("ui/tongqian.png");
    game().until("@PILOT_CHECKITEM");
    watch(5);
    picture("battle-lesson-counter");
    EXPECT_TRUE(game().sees("50"));
    // The fight is still in its first round, however long the lesson stood; "2/30" comes only
    // after the touch.
    EXPECT_TRUE(game().sees("1/30"));

    game().tap(Point{480, 320});
    EXPECT_FALSE(game().sees("@PILOT_CHECKITEM"));
    game().until("2/30");
}

TEST_F(BattleShow, RageLessonWaitsForTheIconWhoseTapFiresTheSkill) {
    TEAMDATA hero = staged::card(1, 1222);
    hero.skills[0] = {.id = 9201, .basePower = 5000};
    const auto team =
        staged::teams(FightType::Stage, {hero, staged::card(2, 3222), staged::card(3, 4211), staged::card(7, 7003)});
    team->fightId = 100005;
    // One normal attack fills the rage, so the lesson comes up in the first round.
    team->rageGains.normalAttack = kFullRage;
    CTollgateData::Get()->setOpenIdx(4);
    staged::start(team, FightMode::Manual);

    game().until("@PILOT_USEPOWER");
    watch(10);
    picture("battle-lesson-rage");
    EXPECT_TRUE(game().sees("1/30"));
    game().tap(Point{370, 66});
    EXPECT_FALSE(game().sees("@PILOT_USEPOWER"));
    watch(0.15f);
    picture("battle-order");
    // The tap only marks the card as ready. The mark lasts until the skill's name appears, after
    // which it must be gone.
    EXPECT_TRUE(cardAt(1)->isReadyToFire());
    watch(0.5f);
    picture("battle-ready");
    game().until("name9201.png");
    EXPECT_FALSE(cardAt(1)->isReadyToFire());
    game().until("ui/victory.png");
    watch(0.5f);
    picture("battle-victory");
}

}  // namespace
}  // namespace tavik
