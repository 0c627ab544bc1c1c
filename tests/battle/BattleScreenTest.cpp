/*
 * Plays whole fights on the game's scene and checks what is shown, sent to the server and left
 * behind. A test builds a team, scripts steps where it needs fixed ones, starts the fight through
 * staged::start and lets frames pass until a picture or text turns up by name. BattleScreen fixes
 * the random seed and keeps the fight's worker in lockstep, so results repeat from run to run.
 * BattleThreads gives that up and lets the worker run freely, to compare a shown fight with an
 * unseen one and to tear fights down halfway. The animation tests load small tables from a
 * temporary folder over the shared configuration and must put the real one back.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "battle/FightCard.h"
#include "battle/FightSkillManager.h"
#include "battle/FlapLable.h"
#include "battle/RunningFight.h"
#include "battle/rules/FightSteps.h"
#include "core/Text.h"
#include "core/Utf8String.h"
#include "data/TollgateData.h"
#include "data/User.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/SystemMessage.h"
#include "engine/TemporaryFolder.h"
#include "support/ConnectedGame.h"
#include "support/StagedFight.h"
#include "support/Tags.h"
#include "support/Wire.h"
#include "tables/AllTables.h"
#include "tables/SkillAnimationConfig.h"
#include "tables/SkillConfig.h"

namespace tavik {
namespace {

using staged::card;
using staged::hit;

// Both places are tapped blindly, so they have to follow the layout of the fight's buttons.
constexpr Point kSpeedButton{68, 40};
constexpr Point kControlButton{892, 40};
// Seconds from the start of a fight after which the tests expect its buttons to be there.
constexpr float kUntilButtonsShow = 3.2f;

// Holds what a shown fight needs: tables, texts, and the card and effect atlases. Tests that play
// a skill from another atlas add that one themselves.
class BattleScreen : public ConnectedGame {
protected:
    BattleScreen() {
        loadAllTables();
        CUtf8String::Get()->Load("utf8-string.xml");
        for (int number = 1; number <= 5; ++number) {
            atlases::add(strFormat("card/plist0%d.plist", number));
        }
        atlases::add("effect/normal.plist");
        fixRandomSeed(1);
        fight().setLockstep(true);
    }

    /// Bounded by the real clock, since any number of frames can pass before a free worker gets its turn.
    [[nodiscard]] static bool passUntil(const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(40);
        // The condition is asked before the first frame passes, so one that already holds costs no
        // game time.
        while (!condition() && std::chrono::steady_clock::now() < limit) {
            pass(0.025f);
        }
        // Asked once more, so that a condition met by the very last frame still counts when the
        // time has run out.
        return condition();
    }
    [[nodiscard]] static bool passUntilShown(std::string_view name) {
        return passUntil([name] { return shown(name) != nullptr; });
    }
    // The name must be on the screen, since the node is used without a check; wait with
    // passUntilShown() first.
    static Point centreOf(std::string_view name) { return shown(name)->worldBox().centre(); }
    // Finds a button by the text on it: the caption's parent is the button. Gives null while no
    // such caption is shown, so a test can tell a missing button from one with wrong marks.
    static const Node* captionedButton(std::string_view key) {
        const Node* caption = shown(text(key));
        return caption ? caption->getParent() : nullptr;
    }

    /// Six against six, with rage skills, states and drops.
    static std::shared_ptr<CFightCardTeamData> skirmish() {
        auto team = staged::fullField(FightType::Activity);
        team->copperPool = 5000;
        team->rageGains = {.normalAttack = 40, .passiveSkill = 30, .skill = 40, .kill = 20};
        // The last slot of each side, 6 and 12, revives; the other ten attack with 9201. The
        // fourth skill stays empty.
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            const std::uint16_t rageSkill = slot % kSideSize == 0 ? kSkillRevive : 9201;
            team->card(slot)->skills = {{{rageSkill, 300, 300, 1, 50}, {2102, 200, 200, 1, 60}, {3000}, {}}};
        }
        return team;
    }
};

TEST_F(BattleScreen, NumberRisesHoldsAndIsGoneAfterNineTenthsOfASecond) {
    // The weak handle does not keep the number alive, so it turns null once the scene has let go
    // of it.
    const Weak<Node> number = place(&scene(), CFlapLable::Create("12", kDamageFont), {300, 400});
    CFlapLable::run(number, 0.3f, -50);
    // The 0.3 s passed to run() and the 0.9 s of the show end at 1.2 s. The first look, at 0.8 s,
    // falls in the hold and the second, at 1.25 s, just after the end.
    pass(0.8f);
    EXPECT_EQ(number->getPosition(), Point(300, 400));
    EXPECT_FLOAT_EQ(number->getScale(), 1);
    pass(0.45f);
    EXPECT_FALSE(number);
}

TEST_F(BattleScreen, ACriticalNumberStandsOnItsPicture) {
    const Ref<Node> crit = CFlapLableCrit::Create("effect/crit.png", "120", kDamageFont);
    // The tags form a path: the picture is child 100, and the number is child 101 of that picture
    // rather than its sibling.
    expectTags(crit.get(), {{{100}, "effect/crit.png"}, {{100, 101}, "120"}});
}

TEST_F(BattleScreen, EachAnimationGroupHoldsTheAttackerBackForItsOwnTime) {
    atlases::add("effect/skill5.plist");
    atlases::add("effect/skill6.plist");
    // The wait is the animation's length less the lead of its group, so it can be negative. Skill
    // 2401 has a lead of 0.3: its length of 0.5 gives 0.2.
    const std::pair<int, float> waits[] = {{7001, 0.4}, {8001, 0.4}, {9102, 1.26}, {9020, -0.5}, {2301, 0.3},
                                           {9401, 0.1}, {2201, 0.3}, {9004, 0.4},  {9003, 1.04}, {2002, 1.55},
                                           {2401, 0.2}, {2101, 0},   {2001, 0.3},  {2601, 0.4},  {9002, 0.8}};
    for (const auto& [skill, wait] : waits) {
        EXPECT_NEAR(CFightSkillManager::playSkillAnimation(skill, FieldSide::Own, make<Node>(), {}, 8), wait, 1e-5)
            << skill;
    }
    // With -1 as the last argument nothing adds to the length, and only the lead of 0.3 is left,
    // as a negative wait.
    EXPECT_NEAR(CFightSkillManager::playSkillAnimation(2401, FieldSide::Own, make<Node>(), {}, -1), -0.3, 1e-5);
}

TEST_F(BattleScreen, AnEmptyAnimationEntryPlaysNothingAndSaysNothing) {
    const int code = CSkillConfig::Get()->Find(2401)->animationCode;
    const TemporaryFolder folder;
    // The temporary folder holds the small table, while the built pack still supplies everything
    // else, the real table included.
    assets::setFolders({folder.path(), assets::builtPackFolder()});
    // Attributes that are absent and attributes that are empty have to be treated alike.
    for (const char* texts : {"", R"( a="" b="" c="" d="" e="" f="")"}) {
        // The file splits an animation code in two: the group is code / 100 and the type within it
        // is code % 100.
        folder.write("empty.xml", strFormat(R"(<all><SkillType id="%d"/><AllValues type="%d"%s/></all>)", code / 100,
                                            code % 100, texts));
        ASSERT_TRUE(CSkillAnimationConfig::Get()->Load("empty.xml"));

        const Ref<Node> field = make<Node>();
        EXPECT_EQ(CFightSkillManager::playSkillAnimation(2401, FieldSide::Own, field.get(), {}, 8), 0) << texts;
        EXPECT_TRUE(field->getChildren().empty()) << texts;
        EXPECT_TRUE(takeSystemMessages().empty()) << texts;
    }
    // The configuration is one object shared by the whole process, so without this the emptied
    // table would stay in place for later tests.
    CSkillAnimationConfig::Get()->Load(std::string(CSkillAnimationConfig::kFile));
}

// The attacker then waits only for the lead, since nothing of the animation is shown.
TEST_F(BattleScreen, AnAnimationWithoutTheImpactOrEffectItNamesHasNoLengthOfItsOwn) {
    atlases::add("effect/skill5.plist");
    atlases::add("effect/skill6.plist");
    const TemporaryFolder folder;
    assets::setFolders({folder.path(), assets::builtPackFolder()});
    struct Case {
        int skill;
        // Seconds taken off the wait. With no length to set against it, the expected result is
        // exactly its negative.
        float lead;
        bool withoutEffect;  // else without impact
    };
    // 2401 and 2601 stand in both halves with the same lead: it belongs to the group and does not
    // depend on which part is blank.
    const Case cases[] = {{9102, 0.2f, false}, {9020, 0.5f, false}, {2002, 0, false},   {9002, 0.55f, false},
                          {2401, 0.3f, false}, {2601, 0.4f, false}, {7001, 0, true},    {8001, 0, true},
                          {2301, 0.9f, true},  {2201, 1.0f, true},  {9004, 1.0f, true}, {2401, 0.3f, true},
                          {2601, 0.4f, true}};
    for (const Case& test : cases) {
        const int code = CSkillConfig::Get()->Find(test.skill)->animationCode;
        // A copy, so that blanking one part leaves the loaded table alone; the change reaches it
        // only through partial.xml.
        SKILLANIMATIONDATA look = *CSkillAnimationConfig::Get()->Find(code);
        (test.withoutEffect ? look.main : look.impactEffect).clear();
        folder.write(
            "partial.xml",
            strFormat(R"(<all><SkillType id="%d"/><AllValues type="%d" a="%s" b="%s" c="" d="%s" e="%s"/></all>)",
                      code / 100, code % 100, look.main.c_str(), look.impactEffect.c_str(), look.hitEffect.c_str(),
                      look.nameBanner.c_str()));
        ASSERT_TRUE(CSkillAnimationConfig::Get()->Load("partial.xml"));
        const Ref<Node> field = make<Node>();
        EXPECT_NEAR(CFightSkillManager::playSkillAnimation(test.skill, FieldSide::Own, field.get(), {}, 8), -test.lead,
                    1e-5)
            << test.skill << (test.withoutEffect ? " without effect" : " without impact");
        // Nor is anything left to stand on the field for the rest of the fight.
        EXPECT_TRUE(field->getChildren().empty())
            << test.skill << " in group " << code / 100 << (test.withoutEffect ? " without effect" : " without impact");
        // The next case reads its full entry from the table at the top of the loop, so the real
        // file has to be back by then.
        CSkillAnimationConfig::Get()->Load(std::string(CSkillAnimationConfig::kFile));
    }
}

// The two slots of disabling and wounding effects hold one mark each and are found through the card, not by tag.
TEST_F(BattleScreen, OnlyMarksKeptByEffectCarryTheEffectAsTag) {
    const Ref<CFightCard> card = CFightCard::Create("1212.png", {300, 300}, 1, "Fox", false, FieldSide::Own);
    ASSERT_TRUE(card);
    // One effect from each of the two shared slots, then two whose marks are kept by effect.
    for (const int effect : {1001, 2001, 4000, 4200}) {
        card->setExtraState(effect, false);
    }
    EXPECT_EQ(card->getChildByTag(1001), nullptr);
    EXPECT_EQ(card->getChildByTag(2001), nullptr);
    EXPECT_EQ(card->getChildByTag(4000)->describe(), "effect/markAttack.png");
    EXPECT_NE(card->getChildByTag(4200), nullptr);
}

TEST_F(BattleScreen, WinIsReportedWithEachDropCountedOnceAndOpensTheNextStage) {
    const auto team = staged::teams(FightType::Stage, {card(1, 2222), card(2, 2222), card(7, 7101)});
    team->fightId = kDropLessonFight;  // its first hit always drops
    team->copperPool = 77;
    scene().setMapIdx(1);
    staged::start(team, FightMode::Manual);

    // The drop is awaited rather than timed, because centreOf() needs the picture to be there.
    ASSERT_TRUE(passUntilShown("ui/tongqian.png"));
    pass(0.2f);
    tap(centreOf("ui/tongqian.png"));
    pass(0.05f);
    // The coin is still shown 0.05 s after the first tap, so this one hits it again. The 77 in the
    // report proves that it was not counted twice.
    tap(centreOf("ui/tongqian.png"));
    tap(kWindowCentre);
    EXPECT_EQ(fight().g_iCoinStoneNum, 0);

    ASSERT_TRUE(passUntilShown("ui/victory.png"));
    // The result is shown at normal speed, whatever speed the fight ran at.
    EXPECT_EQ(director().getTimeScale(), 1);
    pass(1.3f);
    // Fight 100101 (00018705), two survivors, 77 copper (4D) and no stones.
    EXPECT_EQ(sent(), hexBytes("0719 00018705 02 0000004D 00000000"));
    EXPECT_EQ(CTollgateData::Get()->GetOpenIdx(), 1);
}

TEST_F(BattleScreen, FightLostToTheRoundLimitReportsNoSurvivors) {
    TEAMDATA hero = card(1, 2222);
    TEAMDATA foe = card(7, 7101);
    // Far more life than either card can take off before the rounds run out, so the limit decides
    // the fight and not a death.
    hero.maxHp = foe.maxHp = 100000;
    const auto team = staged::teams(FightType::Activity, {hero, foe});
    team->fightId = 300;
    staged::start(team, FightMode::Automatic);

    ASSERT_TRUE(passUntilShown("ui/lose.png"));
    pass(1.3f);
    // Fight 300 (012C) with a survivor count of 0, although the hero is still standing: a loss
    // reports none.
    EXPECT_EQ(sent(), hexBytes("0719 0000012C 00 00000000 00000000"));
}

TEST_F(BattleScreen, SpeedButtonCyclesAsFarAsTheVipLevelAllows) {
    staged::start(skirmish(), FightMode::Manual);
    pass(kUntilButtonsShow);
    expectMarks({{"the speed button", captionedButton("DOUBLE_SPEED"), {.id = 1}}});
    // The button's id is the speed it has set.
    const std::tuple<int, float, const char*, int> taps[] = {{0, 2, "NORMAL_SPEED", 2},
                                                             {0, 1.2, "DOUBLE_SPEED", 1},
                                                             {3, 2, "TREBLE_SPEED", 2},
                                                             {3, 3, "NORMAL_SPEED", 3},
                                                             {3, 1.2, "DOUBLE_SPEED", 1}};
    // The rows build on each other, since every tap starts from the speed the row before has left:
    // 1, 2, 1 at level 0, then 2, 3, 1 at level 3.
    for (const auto& [vipLevel, timeScale, caption, id] : taps) {
        player().vipLevel = vipLevel;
        tap(kSpeedButton);
        EXPECT_EQ(director().getTimeScale(), timeScale);
        expectMarks({{caption, captionedButton(caption), {.id = id}}});
    }
}

TEST_F(BattleScreen, NewestStageIsFoughtByHandWhateverTheStoredMode) {
    staged::start(skirmish(), FightMode::Manual);
    pass(kUntilButtonsShow);
    // As with the speed, the caption names the mode that a tap would switch to, while the id tells
    // the present one.
    expectMarks({{"the control button by hand", captionedButton("AUTO_MODEL"), {.id = 10}}});
    tap(kControlButton);
    EXPECT_EQ(scene().getFightModele(), FightMode::Automatic);
    expectMarks({{"the control button left to the engine", captionedButton("CONTROLLABLE_MODEL"), {.id = 11}}});
    // The first fight has to be gone before the second is started; the scene keeps the chosen mode
    // across this.
    scene().clearScreens();

    const auto team = skirmish();
    team->fightType = FightType::Stage;
    team->fightId = 100201;
    // Automatic is passed on from the first fight, yet this stage must run by hand.
    staged::start(team, scene().getFightModele());
    pass(kUntilButtonsShow);
    tap(kControlButton);
    // The tap is refused with a message and leaves the mode as it was.
    EXPECT_TRUE(shown(text("MODEL_ERROR")));
    EXPECT_EQ(fight().g_iControlModel, FightMode::Manual);
}

TEST_F(BattleScreen, WithoutItsGoPictureARageTapOnlyQueuesTheSkill) {
    const auto team = staged::teams(FightType::Arena, {card(1, 2222), card(7, 7101)});
    // Full rage makes the card glow, and the glow is what the tap below aims at.
    team->card(1)->rage = 100;
    team->card(1)->skills[0] = {9201, 300, 300, 1, 50};
    staged::start(team, FightMode::Manual);
    ASSERT_TRUE(passUntilShown("powerfull.png"));
    // Taken away only after the glow is up, so that the tap is the first to miss it.
    atlases::dropFrame("go.png");
    tap(centreOf("powerfull.png"));
    EXPECT_FALSE(shown("go.png"));
    EXPECT_TRUE(shown("powerfull.png")) << "the glow goes on";
    // The caster's picture would mean that the skill had already begun; the tap has only put it in
    // the queue.
    EXPECT_FALSE(shown("caster1.png"));
}

TEST_F(BattleScreen, OnlyACardOnTheFieldGainsItsOpeningRage) {
    // An id without a card in the tables, so slot 2 has data in the team but no card on the field.
    constexpr int kUnknownCard = 9999;
    const auto team = staged::teams(FightType::Arena, {card(1, 2222), card(2, kUnknownCard), card(7, 7101)});
    team->rageGains.passiveSkill = 30;
    for (const int slot : {1, 2}) {
        team->card(slot)->skills[1] = {3000};
    }
    staged::start(team, FightMode::Replay);
    ASSERT_TRUE(passUntil([&] { return team->card(1)->rage > 0; }));
    // Both slots have the same passive skill, so only the missing card can explain the 0.
    // Comparing pairs shows both values when the test fails.
    EXPECT_EQ(std::pair(team->card(1)->rage, team->card(2)->rage), std::pair(30, 0));
}

TEST_F(BattleScreen, CardKilledByARoundEndVanishesUntilItIsRevived) {
    const auto team = staged::teams(FightType::Arena, {card(1, 2222), card(2, 4222), card(7, 7101)});
    // The round end comes first and kills slot 1; the step after it lets slot 2 bring slot 1 back
    // with 500 life.
    staged::scriptRoundEnd({.slot = 1, .loss = 1234, .dead = true});
    staged::script({2, kSkillRevive, {hit(1, 500)}});
    staged::start(team, FightMode::Replay);

    ASSERT_TRUE(passUntilShown("1234"));
    // The loss is shown before the card goes, so the card is looked for only after its fading
    // time.
    pass(0.6f);
    EXPECT_FALSE(shown("2222.png"));
    ASSERT_TRUE(passUntilShown("2222.png"));
    // The card is back before the number of its restored life appears, so the revival is seen in
    // that order.
    EXPECT_FALSE(shown("500"));
    EXPECT_TRUE(team->card(1)->alive);
}

TEST_F(BattleScreen, StepsThatLackDataAreReportedAndTheFightGoesOn) {
    constexpr int kUnknownCard = 9999;
    const auto team = staged::teams(FightType::Arena, {card(1, 2222), card(2, kUnknownCard), card(7, 7101)});
    // Five steps, each lacking something: an attacker on the field, a known skill, targets for a
    // skill, targets for a normal attack, and a target on the field.
    staged::script({2, kNormalAttack, {hit(7, 11)}});
    staged::script({1, 2999, {hit(7, 22)}});
    staged::script({1, 9002, {}});
    staged::script({1, kNormalAttack, {}});
    staged::script({7, kNormalAttack, {hit(2, 33)}});
    staged::start(team, FightMode::Replay);

    // The damage of the unknown skill 2999 is still shown: the report does not swallow the hit.
    ASSERT_TRUE(passUntilShown("22"));
    ASSERT_TRUE(passUntilShown("ui/lose.png"));
    // Compares titles alone, so the wording of the message bodies is free to change.
    const auto titled = [](const char* title) { return testing::Field(&SystemMessage::title, title); };
    EXPECT_THAT(takeSystemMessages(), testing::ElementsAre(titled("fight-card error!"), titled("skill id error!"),
                                                           titled("defender error!")));
}

// The worker runs freely here, as it does in the game.
class BattleThreads : public BattleScreen {
protected:
    // The base constructor has just turned lockstep on; this undoes it before a test starts a
    // fight.
    BattleThreads() { fight().setLockstep(false); }

    // Taps six points in a row, from x 195 to 765, and the places of the enemy slots 7 to 12,
    // without asking what is there. Cards and drops are thus hit whenever they happen to be ready.
    static void tapEverything() {
        for (int place = 0; place < kSideSize; ++place) {
            tap({195 + 114 * place, 70});
            tap(CFightCardTeamData::positionOf(kSideSize + 1 + place));
        }
    }
};

TEST_F(BattleThreads, FightOnScreenEndsAsItDoesWithoutOne) {
    const auto unseen = skirmish();
    // Played to its end without a scene; its lives, rounds and outcome are the standard for the
    // shown fight.
    FightState alone;
    beginFight(alone, *unseen, FightMode::Automatic, FightInputs::fromTables(7));
    const FightOutcome outcome = playOut(alone);

    const auto seen = skirmish();
    scene().setFightSpeed(FightSpeed::Treble);
    staged::start(seen, FightMode::Automatic);
    // Both fights must draw the same numbers, so this one gets the 7 that the unseen one began
    // with.
    fight().random = Random(7);
    ASSERT_TRUE(passUntilShown(outcome == FightOutcome::Won ? "ui/victory.png" : "ui/lose.png"));
    EXPECT_EQ(fight().g_iRounds, alone.g_iRounds);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // Equal life in each of the twelve slots, not just the same winner, shows that the drawing
        // and the worker changed nothing.
        EXPECT_EQ(seen->card(slot)->hp, unseen->card(slot)->hp) << slot;
    }
}

TEST_F(BattleThreads, TapsAndPickupsThenATeardownInMidStepLeaveRoomForTheNextFight) {
    scene().setFightSpeed(FightSpeed::Treble);
    const std::function<bool()> moments[] = {
        [] { return shown("go.png") && CFightCardTeamData::getCoin > 0; },  // an order just given
        [] { return shown("orbFire1.png") != nullptr; },                    // a skill in flight
        [] { return shown("2/30") != nullptr; },                            // just after a round end
    };
    for (const auto& moment : moments) {
        // Only a weak pointer leaves the lambda. If the test held the team itself, the expiry
        // check below could not succeed.
        const std::weak_ptr<CFightCardTeamData> team = [] {
            auto fresh = skirmish();
            staged::start(fresh, FightMode::Manual);
            return fresh;
        }();
        ASSERT_TRUE(passUntil([&] {
            // The taps go on at each look, so the fight is being given orders right up to the
            // moment of the teardown.
            tapEverything();
            return moment();
        }));
        scene().clearScreens();
        pass(1);
        // Nothing may still own the team, the worker included; a step left running would keep it
        // alive or use it after its end.
        EXPECT_TRUE(team.expired());
        // The fight ran at treble speed, which must not outlast it.
        EXPECT_EQ(director().getTimeScale(), 1);
    }

    staged::start(skirmish(), FightMode::Manual);
    ASSERT_TRUE(passUntilShown("name2102.png"));
    director().shutDown();  // as when the window is closed
    // Lockstep makes the check below independent of when a free worker would get its turn. A
    // request that stays unanswered means that the shutdown has ended the thread.
    fight().setLockstep(true);
    fight().requestStep();
    EXPECT_FALSE(fight().isStepReady()) << "the worker still runs";
}

}  // namespace
}  // namespace tavik
