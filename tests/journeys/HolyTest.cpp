/*
 * Plays the holy monster screens as a player would, by taps and drags on a running game, and
 * checks each outcome on the screen, in the client's data and in the server's document. A test may
 * patch that document as it enters the town, so that the game starts from the state it needs; it
 * then opens a screen and works through its popups in order. The fixture holds the steps and tag
 * checks that the tests share. Rites pass by moving the server's clock, and requests are compared
 * byte by byte where the wire form matters.
 */
#include <algorithm>

#include "core/MainScene.h"
#include "core/Text.h"
#include "data/Backpacks.h"
#include "data/User.h"
#include "engine/Label.h"
#include "holy/ChangeMonster.h"
#include "holy/HolyDetails.h"
#include "holy/HolyMonster.h"
#include "holy/LoatChip.h"
#include "holy/MonsterAltar.h"
#include "holy/ReceiveHolyMonsterAllData.h"
#include "holy/RecoverVigor.h"
#include "net/Package.h"
#include "support/Journey.h"
#include "support/Tags.h"
#include "support/Town.h"
#include "support/Wire.h"
#include "widgets/Button.h"

namespace tavik {
namespace {

// The helpers assume that their screen is already open, or wait for it themselves. A failed ASSERT
// in one of them returns from that helper alone, and the test that called it goes on.
class Holy : public Journey {
protected:
    // Tapped by place because the same button first starts a rite and later takes its result.
    static constexpr Point kMainButton{850, 80};
    static constexpr Point kAltar{480, 320};

    // Waits for the screen's node, so that the caller's next tap lands on the monsters and not on
    // the town.
    void openMonsters() {
        openFunction(game(), TownId::Altar, "synthesis.png");
        game().until("CHolyMonster");
    }

    // Drags 400 units to the left, then gives the movement time to settle; a tap sent at once
    // could meet the old page.
    void swipeToNext() {
        game().drag({680, 300}, {280, 300});
        game().wait(0.6f);
    }

    // Moves the server's clock by the whole rite in one step, then lets the screen take up to
    // three seconds more than the rite's length to show the finished caption: 23 for a rite of 20.
    void waitForRite(int seconds) {
        server().advanceClock(seconds);
        game().until("@SS_WANCHENG", seconds + 3.0f);
    }

    // The pause comes first so that the picture shows a screen at rest and not one halfway through
    // opening.
    void look(const std::string& name) {
        game().wait(0.7f);
        picture(name);
    }

    // Returns only once the popup is gone, since one still closing could take the next tap.
    void closePopup(std::string_view popup) {
        game().tap("ui/closeTips1.png");
        game().untilGone(popup);
    }

    // The parts of the monster screen that are looked up by tag.
    void expectTags(std::string_view name) {
        using Tag = CHolyMonster::Tag;
        const Node* screen = game().until("CHolyMonster");
        EXPECT_EQ(screen->getChildByTag<Label>(Tag::Name)->getString(), name);
        for (const Tag tag :
             {Tag::Level, Tag::Composed, Tag::ChipTotal, Tag::ExpFrame, Tag::MainCaption, Tag::Countdown}) {
            EXPECT_TRUE(screen->getChildByTag(tag)) << static_cast<int>(tag);
        }
        EXPECT_NE(dynamic_cast<const CCButton*>(screen->getChildByTag(Tag::MainButton)), nullptr);
        // Either tag will do, as the truce's state decides which of the two is shown.
        EXPECT_TRUE(screen->getChildByTag(Tag::NoTruce) || screen->getChildByTag(Tag::TruceClock));
        const Node* frame = screen->getChildByTag(Tag::ExpFrame);
        EXPECT_NE(dynamic_cast<const Progress*>(frame->getChildByTag(1)), nullptr);
        EXPECT_NE(dynamic_cast<const Label*>(frame->getChildByTag(2)), nullptr);
        // A chip slot holds the chip's button and its count; the octagon under it, the monster's picture.
        const Node* slot = stage::find("ui/shenshousuipian.png");
        ASSERT_NE(slot, nullptr);
        EXPECT_NE(dynamic_cast<const CCButton*>(slot->getChildByTag(CHolyMonster::kChipButtonTag)), nullptr);
        EXPECT_NE(dynamic_cast<const Label*>(slot->getChildByTag(CHolyMonster::kChipCountTag)), nullptr);
        bool pictured = false;
        // Climbs from the slot towards the screen and looks among the children of each ancestor,
        // so the check doesn't depend on how deeply the slot is nested.
        for (const Node* up = slot->getParent(); up && up != screen; up = up->getParent()) {
            pictured = pictured || dynamic_cast<const Sprite*>(up->getChildByTag(CHolyMonster::kPictureTag));
        }
        EXPECT_TRUE(pictured);
        // A monster's button has its place in the list as its id, and a chip's button the chip's goods id.
        int chipsShown = 0;
        // The list ends at the first place with no monster. The one at place 2 must have the tag
        // FirstMonster + 2 and the id 2.
        for (int index = 0; holyData().monsterAt(index); ++index) {
            // The namespace must be written out: this method has the same name as the free
            // function and would hide it.
            tavik::expectTags(screen, {{{static_cast<int>(Tag::FirstMonster) + index}, "CCButton", {.id = index}}});
            for (const CHIPDATA& chip : holyData().monsterAt(index)->chips) {
                // A chip whose icon is not on the screen is passed over.
                if (const Node* icon = stage::find("icon/goods/" + chip.iconFile, const_cast<Node*>(screen))) {
                    ++chipsShown;
                    expectMarks({{"the button of chip " + std::to_string(chip.goodsId),
                                  buttonAround(icon),
                                  {.id = chip.goodsId}}});
                }
            }
        }
        // Without this count the loop would pass when no chip at all had been found.
        EXPECT_GT(chipsShown, 0);
    }

    // A popup's panel, found up from a node in it, and its shade carry the tags they are looked up by, over the screen.
    static void expectTaggedPanel(const Node* inside) {
        ASSERT_NE(inside, nullptr);
        const Node* panel = inside;
        // The given node may be the panel itself. A climb that passes the root without meeting the
        // tag ends in null and fails below.
        while (panel && panel->getTag() != kPanelTag) {
            panel = panel->getParent();
        }
        ASSERT_NE(panel, nullptr);
        // The shade and the panel are siblings, with the shade one step lower so that it covers
        // the screen but not the panel.
        tavik::expectTags(panel->getParent(), {{{kShadeTag}, "ColourLayer", {.z = 1}}, {{kPanelTag}, "", {.z = 2}}});
    }

    // The details are found on the screen by the panel's tag, and faded by the dimmer's.
    static void expectDetailsTags(std::string_view screen) {
        ASSERT_TRUE(stage::find("CHolyDetails"));
        // The dimmer and the panel hang directly from the screen, not from the details' own node,
        // which is why closing has to be checked on the screen as well.
        tavik::expectTags(stage::find(screen), {{{CHolyDetails::kDimmerTag}, "ColourLayer", {.z = 19}},
                                                {{kPanelTag}, "ui/promptBoxBg1.png", {.z = 20}}});
    }

    // Closing the details takes their dimmer and panel off the screen with them.
    void closeDetails(std::string_view screen, Point tap) {
        // The point need not be a button of the details. Callers pass one that would act on the
        // screen below, such as the main button.
        game().tap(tap);
        game().untilGone("CHolyDetails");
        const Node* left = game().until(screen);
        EXPECT_EQ(left->getChildByTag(CHolyDetails::kDimmerTag), nullptr);
        const Node* panel = left->getChildByTag(kPanelTag);
        // Another node of the screen may have the same tag, so a panel counts as left behind only
        // if it also has the details' background.
        EXPECT_FALSE(panel && panel->describe() == "ui/promptBoxBg1.png")
            << "the details' panel is still on " << screen;
    }

    void expectAltarTags() {
        using Tag = CMonsterAltar::Tag;
        const Node* screen = game().until("CMonsterAltar");
        for (const Tag tag : {Tag::Name, Tag::Level, Tag::AltarLevel, Tag::Counters, Tag::Effect, Tag::ChangeCaption}) {
            EXPECT_NE(dynamic_cast<const Label*>(screen->getChildByTag(tag)), nullptr) << static_cast<int>(tag);
        }
        for (const Tag tag : {Tag::ChangeButton, Tag::Shortcut}) {
            EXPECT_NE(dynamic_cast<const CCButton*>(screen->getChildByTag(tag)), nullptr) << static_cast<int>(tag);
        }
        EXPECT_TRUE(screen->getChildByTag(Tag::CurrentDot));
        const Node* frame = screen->getChildByTag(Tag::ExpFrame);
        // The two lookups that follow go through the frame, so a missing one has to stop the
        // helper here.
        ASSERT_NE(frame, nullptr);
        EXPECT_NE(dynamic_cast<const Progress*>(frame->getChildByTag(1)), nullptr);
        EXPECT_NE(dynamic_cast<const Label*>(frame->getChildByTag(2)), nullptr);
    }

    // Needs the list of targets open and enough energy for one plunder. It leaves the result
    // showing with its confirm button untouched, because what follows that tap differs between the
    // callers.
    void plunderFirstTarget() {
        scene().setFightSpeed(FightSpeed::Treble);
        // Each target's plunder button has the target's place as its id.
        const auto plunder = stage::findAll("@SS_QIANGDUO");
        // Stops here if no target is listed, since the loop would then check nothing.
        ASSERT_FALSE(plunder.empty());
        for (int place = 0; place < std::ssize(plunder); ++place) {
            expectMarks({{"the plunder button of target " + std::to_string(place),
                          plunder[place]->getParent(),
                          {.id = place}}});
        }
        game().tap("@SS_QIANGDUO#1");
        look("holy-plunder-confirm");
        tavik::expectTags(stage::find("CLoatChip"), {{{kShadeTag}, "ColourLayer", {.z = 1}},
                                                     {{kPanelTag}, "ui/tipsBg.png", {.z = 2}},
                                                     {{CLoatChip::kRefreshTag}, "CCButton", {.z = 1}}});
        {
            Node* panel = stage::find("CLoatChip")->getChildByTag(kPanelTag);
            // Searched within the panel because the plunder buttons in the list behind it have the
            // same caption.
            const Point title = stage::find("@SS_QIANGDUO", panel)->worldBox().centre();
            const Point plate = stage::find("ui/tishikuang.png", panel)->worldBox().centre();
            EXPECT_NEAR(title.x, plate.x, 1) << "the title stands in the middle of its plate";
            EXPECT_NEAR(title.y, plate.y, 1);
        }
        // The challenge button has the target's player id, the one that the plunder is asked for.
        const Node* challenge = buttonAround(stage::find("@Q_CHALLENGE"));
        ASSERT_NE(challenge, nullptr);
        const int target = challenge->getId();
        // The message starts with 0A9A and the player id as eight hex digits. For player 258 that
        // is 0A9A 00000102, six bytes in all.
        const auto asked = hexBytes(strFormat("0A9A %08X", target));
        // Empties the record of requests, so that what is read after the tap was sent because of
        // it.
        server().takeRequests();
        game().tap("@Q_CHALLENGE");
        EXPECT_TRUE(std::ranges::any_of(server().takeRequests(),
                                        [&](const auto& sent) {
                                            // Only the start is compared, as the request may go on
                                            // after the id. The length is tested first because
                                            // std::equal would otherwise read past the end of a
                                            // shorter request.
                                            return sent.size() >= asked.size() &&
                                                   std::equal(asked.begin(), asked.end(), sent.begin());
                                        }))
            << "no plunder of player " << target;
        // The fight is played out even at treble speed, hence the long limit.
        game().until("CFightSummary", 300);
        game().wait(1);
        game().tap({540, 200});
        game().until("@P_QUEDING");
        look("holy-plunder-result");
    }
};

// Covers a monster that lacks a chip, then one taken through both rites: the first composes it,
// the second raises it to level 2.
TEST_F(Holy, AMonsterIsComposedAndRaisedFromItsChips) {
    enterTown();
    openMonsters();
    look("holy-monsters");
    game().tap("@SS_XIANGQING");
    look("holy-details");
    expectDetailsTags("CHolyMonster");
    closeDetails("CHolyMonster", kMainButton);
    // The tap that closed the details fell on the main button. A countdown still at zero shows
    // that the details took the tap and no rite was started beneath them.
    EXPECT_EQ(holyData().monsterAt(0)->countdown, 0);

    game().tap("icon/holymonsters/5001.png");
    game().tap(kMainButton);
    EXPECT_TRUE(game().sees("@SS_MEIYOUSP"));
    look("holy-missing-chip");

    game().tap("icon/holymonsters/5005.png");
    // The Lion is reached by a swipe from the monster just tapped, so both ways of moving through
    // the list are used.
    swipeToNext();
    EXPECT_TRUE(game().sees("Lion"));
    game().tap(kMainButton);
    look("holy-countdown");
    // Checked while the rite is running, as the countdown is one of the tags looked up.
    expectTags("Lion");
    waitForRite(20);
    // The end of the rite doesn't compose the monster by itself; this second tap takes the result.
    game().tap(kMainButton);
    game().until("Lion has awakened!");
    look("holy-composed");
    closePopup("CFlipFrame");

    game().tap(kMainButton);
    // Raising the monster takes 40 seconds where composing it took 20.
    waitForRite(40);
    game().tap(kMainButton);
    game().until("Lion has reached level 2!");
    EXPECT_TRUE(game().sees("71")) << "27 kinds of three chips, less two rites of five";
    // Read from the server's own document, where the Lion stands at place 2, so a level changed
    // only on the screen would not pass.
    EXPECT_EQ(server().number("/holy/monsters/2/level"), 2);
    expectAgreement();
}

// Raises the altar first, then fills two of its places and opens a third that is locked.
TEST_F(Holy, TheAltarIsRaisedAndBlessesTheLineup) {
    enterTown();
    openFunction(game(), TownId::Altar, "updatemine.png");
    look("holy-altar-upgrade");
    expectTaggedPanel(stage::find("@J_SHENGJI"));
    game().tap("@J_SHENGJI");
    game().untilGone("CUpAltarLv");
    EXPECT_EQ(holyData().getOnlyData().altarLevel, 4);

    // Taken after the upgrade and before any monster is placed, so the rise checked later comes
    // from the blessing.
    const std::uint32_t power = player().totalPower;
    openFunction(game(), TownId::Altar, "into.png");
    look("holy-altar-empty");
    game().tap(kAltar);
    game().tap("icon/holymonsters/5001.png");
    // A monster not yet composed can be tapped but is answered with a message. The popup stays
    // open, and the next tap picks another in it.
    EXPECT_TRUE(game().sees("@SS_WEIHECHENG"));
    game().tap("icon/holymonsters/5006.png");
    game().tap("@SS_TIHUAN");
    game().untilGone("CChangeMonster");
    EXPECT_TRUE(game().sees("ui/5006.png"));
    EXPECT_GT(player().totalPower, power);
    game().wait(2);
    look("holy-altar");
    expectAltarTags();
    game().tap("@SS_XIANGQING");
    look("holy-altar-details");
    expectDetailsTags("CMonsterAltar");
    closeDetails("CMonsterAltar", kAltar);

    // Moves to the second place, which is still empty.
    swipeToNext();
    game().tap(kAltar);
    {
        // The replace button has the id -1 until a monster is picked, and each monster's button the monster's id.
        Node* panel = game().until("CChangeMonster")->getChildByTag(kPanelTag);
        ASSERT_NE(panel, nullptr);
        tavik::expectTags(panel, {{{CChangeMonster::kReplaceTag}, "CCButton", {.id = -1}}});
        // All six are expected, including 5001, which cannot be placed yet.
        for (int id = 5001; id <= 5006; ++id) {
            expectMarks({{"the button of monster " + std::to_string(id),
                          buttonAround(stage::find(strFormat("icon/holymonsters/%d.png", id), panel)),
                          {.id = id}}});
        }
    }
    game().tap("icon/holymonsters/5005.png");
    look("holy-change");
    {
        const Node* replace = stage::find("@SS_TIHUAN");
        expectTaggedPanel(replace);
        const Node* panel = stage::find("CChangeMonster")->getChildByTag(kPanelTag);
        ASSERT_NE(panel, nullptr);
        // The picked monster's id is the replace button's.
        tavik::expectTags(panel, {{{CChangeMonster::kReplaceTag}, "CCButton", {.id = 5005}}});
        EXPECT_NE(dynamic_cast<const CCButton*>(panel->getChildByTag(CChangeMonster::kReplaceTag)), nullptr);
        EXPECT_NE(dynamic_cast<const Label*>(panel->getChildByTag(CChangeMonster::kEffectTag)), nullptr);
        const Node* icon = stage::find("icon/holymonsters/5005.png");
        bool marked = false;
        // The selection effect is a child of some node between the icon and the panel, so each of
        // these is asked in turn. The panel itself is left out.
        for (const Node* up = icon; up && up != panel; up = up->getParent()) {
            marked = marked || up->getChildByTag(CChangeMonster::kSelectionTag);
        }
        EXPECT_TRUE(marked) << "the picked monster's selection effect";
    }
    game().tap("@SS_TIHUAN");
    game().untilGone("CChangeMonster");
    // Places count from zero on the server: this is the second one, reached by a single swipe.
    EXPECT_EQ(server().number("/holy/slots/1"), 5005);
    swipeToNext();
    game().tap(kAltar);
    // A locked place doesn't open the choice of monsters when its altar is tapped.
    EXPECT_FALSE(game().sees("CChangeMonster"));
    look("holy-altar-locked");

    game().tap("+1");
    game().wait(2);
    look("holy-altar-offer");
    game().tap("@SS_KAIQI");
    // Once opened, the place shows the picture that invites a summoning.
    EXPECT_TRUE(game().sees("ui/dianjizhaohuan.png"));
    expectAgreement();
}

// A token is held while a record of it is in the backpack, even one that counts none: its button then carries its
// key, though it cannot be used. A token of which there is no record carries its side.
TEST_F(Holy, ATruceTokenThatCountsNoneIsStillTaggedWithItsKey) {
    enterTown([&] {
        // A patch is merged into what is there, so the goods are cleared first. The record alone
        // would have joined the sample's goods.
        server().patch(R"({"goods": null})");
        server().patch(R"({"goods": {"1000": {"id": 3801, "count": 1}}})");
    });
    openMonsters();
    // Set in the client's record only, after entering; the server still counts one.
    getItemDataFromPackage(ItemPack::Goods, 1000)->count = 0;
    game().tap("ui/mianzhan.png");
    Node* popup = game().until("CUseNotFightToken");
    game().wait(0.5f);
    Node* frame = stage::find("ui/promptBoxBg1.png", popup)->getParent();
    // The held token's button has the key 1000, the missing one's has its side, 1, and the use
    // button has 20.
    tavik::expectTags(frame, {{{1000}, "CCButton"}, {{1}, "CCButton"}, {{20}, "CCButton"}});
    EXPECT_TRUE(frame->getChildByTag<CCButton>(20)->isDisabled()) << "neither can be used";
    // Both tokens are covered, the one that counts none just like the one without a record.
    EXPECT_EQ(stage::findAll("ui/time.png", popup).size(), 2U);
}

// An energy goods is held while a record of it is in the backpack, even one that counts none: it is offered for use,
// uncovered and selected, and the popup's button uses rather than buys. Its use is asked for all the same, and the
// server's refusal is what the player sees.
TEST_F(Holy, AnEnergyGoodsThatCountsNoneIsStillOfferedForUse) {
    enterTown([&] {
        server().patch(R"({"goods": null, "energy": 0})");
        // Here the count of zero comes from the server itself, so both sides agree on it.
        server().patch(R"({"goods": {"1000": {"id": 3711, "count": 0}}})");
    });
    ASSERT_NE(getItemDataFromPackage(ItemPack::Goods, 1000), nullptr);
    EXPECT_EQ(getItemDataFromPackage(ItemPack::Goods, 1000)->count, 0);
    offerEnergy(VigorOpener::Unknown);
    Node* popup = game().until("CRecoverVigor");
    game().wait(0.5f);
    Node* frame = stage::find("ui/promptBoxBg1.png", popup)->getParent();
    EXPECT_TRUE(frame->getChildByTag<CCButton>(3712)->isDisabled()) << "no record of it";
    EXPECT_FALSE(frame->getChildByTag<CCButton>(3711)->isDisabled());
    EXPECT_EQ(stage::findAll("ui/time.png", popup).size(), 1U) << "the cover of the goods without a record alone";
    const Node* marker = stage::find("ui/selecticon.png", popup);
    ASSERT_TRUE(marker && marker->isVisible());
    EXPECT_EQ(marker->getPosition(), frame->getChildByTag(3711)->getPosition());
    EXPECT_TRUE(game().sees("@J_SHIYONG"));
    EXPECT_FALSE(game().sees("@BOX_GOUMAI"));
    // Clears the requests sent so far, so that exactly one can be expected after the tap.
    server().takeRequests();
    game().tap("@J_SHIYONG");
    game().until("You do not have that many.");
    const auto sent = server().takeRequests();
    ASSERT_EQ(sent.size(), 1U);
    // 03E8 is 1000, the goods' key in the backpack; the goods id 3711 is not sent.
    EXPECT_EQ(sent[0], hexBytes("076C 03E8 01"));
    // The refusal leaves the popup open, and the energy stays at zero on both sides.
    EXPECT_TRUE(game().sees("CRecoverVigor"));
    EXPECT_EQ(player().energy, 0);
    EXPECT_EQ(server().number("/energy"), 0);
}

// With no record of either goods, the energy popup's button buys, and has the id 2.
TEST_F(Holy, WithNoEnergyGoodsTheEnergyPopupBuys) {
    // One patch is enough here, as nothing is put back after the goods are cleared.
    enterTown([&] { server().patch(R"({"goods": null, "energy": 0})"); });
    offerEnergy(VigorOpener::Unknown);
    Node* popup = game().until("CRecoverVigor");
    game().wait(0.5f);
    tavik::expectTags(stage::find("ui/promptBoxBg1.png", popup)->getParent(), {{{20}, "CCButton", {.id = 2}}});
    EXPECT_TRUE(game().sees("@BOX_GOUMAI"));
}

// Starting without energy makes the first attempt to plunder open the energy popup. One goods then
// gives just enough for the single plunder that follows.
TEST_F(Holy, APlunderTakesEnergyAndEndsTheTruce) {
    enterTown([&] { server().patch(R"({"energy": 0})"); });
    openMonsters();
    game().tap("ui/mianzhan.png");
    look("holy-truce");
    {
        // The use and buy buttons are tagged 20 and 21, a token's button with the backpack key of the token, or
        // with its side when none is held, and carries that as its id too.
        const ARTICLEDATA* held = getGoodsDataById(3801);
        ASSERT_NE(held, nullptr);
        const int secondKey = getGoodsDataById(3802) ? getGoodsDataById(3802)->key : 1;
        Node* popup = stage::find("CUseNotFightToken");
        tavik::expectTags(stage::find("ui/promptBoxBg1.png", popup)->getParent(),
                          {{{20}, "CCButton"},
                           {{21}, "CCButton"},
                           {{held->key}, "CCButton", {.id = held->key}},
                           {{secondKey}, "CCButton", {.id = secondKey}}});
    }
    game().tap("@J_SHIYONG");
    closePopup("CUseNotFightToken");
    // The hour may be read before or after its first second has passed.
    EXPECT_TRUE(game().sees("00:59:*") || game().sees("01:00:00"));

    game().tap("icon/holymonsters/5003.png");
    game().tap("icon/goods/5035.png");
    game().until("@J_SHUAXIN");
    look("holy-targets");
    // A target's level and rank each read as their caption, a blank, and the number.
    for (const std::string& caption : {text("J_DENGJI"), text("SS_PAIMING")}) {
        const auto lines = stage::findAll(caption + "*", stage::find("CLoatChip"));
        // One line for each of the four targets.
        EXPECT_EQ(lines.size(), 4U) << caption;
        for (const Node* line : lines) {
            const std::string& words = dynamic_cast<const Label&>(*line).getString();
            // The character right after the caption is taken. A line that ends with its caption
            // gives an empty string here, not an exception, and so fails the comparison.
            EXPECT_EQ(words.substr(caption.size(), 1), " ") << words;
        }
    }
    game().tap("@SS_QIANGDUO#1");
    look("holy-energy");
    {
        // The use-or-buy button is tagged 20, with the id 1 while it uses, the VIP counter 30, and each goods'
        // button its goods id, which is also its id.
        Node* popup = stage::find("CRecoverVigor");
        tavik::expectTags(stage::find("ui/promptBoxBg1.png", popup)->getParent(),
                          {{{20}, "CCButton", {.id = 1}},
                           {{30}, std::to_string(player().energyUsesLeft)},
                           {{3712}, "CCButton", {.id = 3712}},
                           {{3711}, "CCButton", {.id = 3711}}});
    }
    game().tap("@J_SHIYONG");
    closePopup("CRecoverVigor");
    // The goods used gave one point, which the plunder below will spend.
    EXPECT_TRUE(game().sees("1/10"));

    {
        // Closing the plunder popup takes its shade and panel off the screen with it.
        game().tap("@SS_QIANGDUO#1");
        Node* screen = game().until("CLoatChip");
        const Node* panel = screen->getChildByTag(kPanelTag);
        ASSERT_NE(panel, nullptr);
        // The close button is searched for inside the panel because the list of targets has one
        // with the same picture; tapping that would leave the list.
        game().tap(stage::touchPoint(*stage::find("ui/closeTips1.png", const_cast<Node*>(panel))));
        game().untilGone("CLootFrame");
        // The refresh button is still there: only the popup was closed, not the list beneath it.
        tavik::expectTags(screen, {{{CLoatChip::kRefreshTag}, "CCButton"}});
        const Node* left = screen->getChildByTag(kPanelTag);
        EXPECT_FALSE(left && left->describe() == "ui/tipsBg.png") << "the popup's panel is still on the screen";
        EXPECT_EQ(stage::findAll("ColourLayer", screen).size(), 0u);
    }
    plunderFirstTarget();
    game().tap("@P_QUEDING");
    {
        const Node* screen = game().until("CLoatChip");
        EXPECT_NE(dynamic_cast<const CCButton*>(screen->getChildByTag(CLoatChip::kRefreshTag)), nullptr);
        const Node* energy = screen->getChildByTag(CLoatChip::kEnergyTag);
        ASSERT_NE(energy, nullptr);
        EXPECT_NE(dynamic_cast<const Progress*>(energy->getChildByTag(1)), nullptr);
        // The one point of energy is spent.
        EXPECT_EQ(energy->getChildByTag<Label>(2)->getString(), "0/10");
    }
    // This time the picture belongs to the list itself, and closing it leads back to the monsters.
    game().tap("ui/closeTips1.png");
    EXPECT_TRUE(game().sees("Whale"));
    EXPECT_TRUE(game().sees("@LD_NOTOPEN"));
    // Zero means that no truce is running: the plunder has ended the one started above.
    EXPECT_EQ(server().number("/plunders/truceEnd"), 0);
    EXPECT_EQ(server().number("/plunders/recent/0/chipId"), 5035);
    expectAgreement();
}

TEST_F(Holy, TheGuideLeadsFromAPlunderedChipToTheAltar) {
    // The chips are cleared and the list of monsters is replaced whole, not merged, since it is an
    // array. The guide's first chip must then come from a plunder.
    enterTown([&] { server().patch(R"({"guideState": 82, "chips": null, "holy": {"monsters": [{"level": 0}]}})"); });
    openMonsters();
    EXPECT_EQ(player().guideState, GuideState::HolyOpened);
    game().tap("icon/goods/5063.png");
    plunderFirstTarget();
    // On the guide's path this leads straight back to the monsters, where the test above returned
    // to the targets.
    game().tap("@P_QUEDING");
    game().until("CHolyMonster");
    game().tap(kMainButton);
    // Only three seconds are let pass here, against twenty for the Lion.
    waitForRite(3);
    game().tap(kMainButton);
    game().tap("@P_QUEDING");
    game().untilGone("CFlipFrame");
    game().tap("@SS_ZHAOHUAN");
    game().tap(kAltar);
    game().tap("icon/holymonsters/5006.png");
    game().tap("@SS_TIHUAN");
    // Seeing the monster on the altar comes first; the guide's last state is then checked in the
    // client and as 86 on the server.
    EXPECT_TRUE(game().sees("ui/5006.png"));
    EXPECT_EQ(player().guideState, GuideState::HolyDone);
    EXPECT_EQ(server().number("/guideState"), 86);
    expectAgreement();
}

TEST_F(Holy, TheTownRefillsStamina) {
    enterTown([&] { server().patch(R"({"stamina": 119})"); });
    // The next tap goes straight to a picture of the town, so the town has to be ready.
    awaitTown(game());
    game().tap("ui/addpower.png");
    look("holy-refill");
    game().tap("@J_SHIYONG");
    game().tap("@J_SHIYONG");
    // The message is looked for after the second use, when the stamina is no longer the 119 it
    // started from.
    EXPECT_TRUE(game().sees("@D_GOOSD_NOUSETILI"));
    game().tap("@BOX_GOUMAI");
    // Buying must close the popup at once, whereas the store is given time to appear. The class is
    // the one that also offers the truce tokens.
    EXPECT_FALSE(game().sees("CUseNotFightToken"));
    game().until("CStoreBuy");
    expectAgreement();
}

TEST_F(Holy, TheGroundChipPanelOpensAndCloses) {
    enterTown();
    // The message is built by hand and passed straight to the scene, with no server involved. It
    // is rewound because writing leaves the position at its end, and the scene reads from the
    // start.
    scene().loadGroundChip(CPackage().u16(5005).rewind());
    look("holy-ground-chip");
    tavik::expectTags(stage::find("CGroundChip"),
                      {{{kShadeTag}, "ColourLayer", {.z = 1}}, {{kPanelTag}, "ui/tipsBg.png", {.z = 2}}});
    Node* panel = stage::find("CGroundChip")->getChildByTag(kPanelTag);
    // Both boxes are taken in world coordinates, so the title and its plate can be compared
    // whatever nodes they hang from.
    const Point title = stage::find("@P_PZ_HD", panel)->worldBox().centre();
    const Point plate = stage::find("ui/tishikuang.png", panel)->worldBox().centre();
    EXPECT_NEAR(title.x, plate.x, 1) << "the title stands in the middle of its plate";
    EXPECT_NEAR(title.y, plate.y, 1);
    game().tap("@P_QUEDING");
    game().untilGone("CGroundChip");
}

}  // namespace
}  // namespace tavik
