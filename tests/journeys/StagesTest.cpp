// The story's road and the tower, from the town.

#include "core/MainScene.h"
#include "core/Text.h"
#include "data/Backpacks.h"
#include "data/TollgateData.h"
#include "data/TowerData.h"
#include "data/User.h"
#include "engine/Director.h"
#include "engine/TableView.h"
#include "stages/AreaMap.h"
#include "stages/Dialogue.h"
#include "stages/StageRules.h"
#include "stages/StaminaGauge.h"
#include "stages/TollgateListLayer.h"
#include "stages/TowerLayer.h"
#include "stages/TowerMainLayer.h"
#include "stages/UnGotoFight.h"
#include "support/Journey.h"
#include "support/Layout.h"
#include "support/Tags.h"
#include "support/Town.h"
#include "support/Wire.h"
#include "tables/WorldConfig.h"
#include "widgets/Modal.h"

namespace tavik {
namespace {

// Only the second of the six places holds a card, and that card is at level 1. The tests that need
// a defeat patch this into the server, so that an automatic fight is lost.
constexpr auto kLoneWeakHero = R"({"places": [{}, {"card": 6000}, {}, {}, {}, {}], "cards": {"6000": {"level": 1}}})";
constexpr auto kChallenge = "ui/zhan.png";

// The arguments are the tries already made and the limit. With 2 of 3 used the next try is still
// free; the first paid one is the try made when the count has just reached the limit.
TEST(StageRules, ATryBeyondTheLimitCostsFiveAndThenDoubles) {
    EXPECT_EQ(priceOfTry(2, 3), 0);
    EXPECT_EQ(priceOfTry(3, 3), 5);
    // Two tries past the limit double the price twice: 5, 10, 20.
    EXPECT_EQ(priceOfTry(5, 3), 20);
    // The count can run far beyond what 32 bits can price, so the result has to stay large there
    // and not wrap round to a small or zero price.
    EXPECT_GT(priceOfTry(255, 0), std::int64_t{UINT32_MAX});
}

// Shared steps for the story road. Each test enters through open, which puts the server into the
// wanted state first, then walks the real screens by tapping pictures, text keys or fixed points.
class Road : public Journey {
protected:
    // The fight settings are made before the function is opened, so every fight a test starts from
    // there plays itself at treble speed. Tests only have to wait for the summary.
    void open(TownId place, const std::function<void()>& setUp = {}) {
        enterTown(setUp);
        scene().setFightModele(FightMode::Automatic);
        scene().setFightSpeed(FightSpeed::Treble);
        openFunction(game(), place);
    }

    // The area's button must be on the visible part of the map already, so tests scroll or change
    // maps first. Area 1001, for example, is found by scene/areaName1001.png. The extra half
    // second follows the list's appearance.
    void enterArea(int area) {
        game().tap(strFormat("scene/areaName%d.png", area));
        game().until("CTollgateListLayer");
        game().wait(0.5f);
    }

    // Waits for a talk, checks its parts once and then taps until it is gone, however many lines
    // it has. Call it only where a talk is due, as it begins by waiting for one.
    void listen() {
        const Node* dialogue = game().until("CDialogue");
        tavik::expectTags(dialogue, {{{CDialogue::kPortraitTag}, ""},
                                     {{CDialogue::kBoxTag}, "guide/msgbox.png"},
                                     {{CDialogue::kTextTag}, "Label"}});
        while (game().sees("CDialogue")) {
            game().tap(kWindowCentre);
        }
    }

    // The limit of 300 leaves room for a whole fight to play out before the summary appears.
    void confirmResult() {
        game().until("CFightSummary", 300);
        game().tap("@P_QUEDING");
    }

    // The picture is taken 0.6 after the call, so a popup or page that has just been opened has
    // time to come to rest.
    void look(const std::string& name) {
        game().wait(0.6f);
        picture(name);
    }

    // The parts of the stage list that are looked up by tag, with the selected stage's cell and its drops.
    static void expectTags() {
        using Tag = CTollgateListLayer::Tag;
        // Turns tags into a path from parent to child, with the enum values cast to int.
        // at(Tag::Details, Tag::Drops) means the child Drops of the child Details.
        const auto at = [](auto... tags) { return std::vector<int>{static_cast<int>(tags)...}; };
        const Node* screen = stage::find("CTollgateListLayer");
        tavik::expectTags(screen, {{at(Tag::Home), "CCButton"},
                                   {at(Tag::CommonTab), "CCButton"},
                                   {at(Tag::EliteTab), "CCButton"},
                                   {at(StaminaGauge::kFigureTag), strFormat("%d/120", player().stamina)},
                                   {at(StaminaGauge::kBarTag), "ui/tilitiao2.png"},
                                   {at(Tag::Details), "ui/promptBoxBg.png"},
                                   {at(Tag::Details, Tag::Drops), "ui/promptBoxBg.png"}});
        EXPECT_EQ(screen->getChildByTag<Label>(StaminaGauge::kFigureTag)->getStyle().font, kArial);

        // The highlight exists on the selected stage, so its parent is that stage's base and the
        // parent of that is the table cell. The paths below start from the cell and therefore name
        // StageBase first.
        const Node* base = stage::find("tollgate/zdxz.png")->getParent();
        EXPECT_EQ(base->getTag(), static_cast<int>(Tag::StageBase));
        tavik::expectTags(base->getParent(), {{at(Tag::StageBase, Tag::Highlight), "tollgate/zdxz.png"},
                                              {at(Tag::StageBase, Tag::Challenge), "CCButton"},
                                              {at(Tag::StageBase, Tag::Name), "Label"},
                                              {at(Tag::StageBase, Tag::Frame), ""},
                                              {at(Tag::StageBase, Tag::Icon), ""}});
        // The frame and the icon differ from stage to stage, so only the folder or the start of
        // the name is compared.
        EXPECT_TRUE(base->getChildByTag(Tag::Frame)->describe().starts_with("ui/mapIcon"));
        EXPECT_TRUE(base->getChildByTag(Tag::Icon)->describe().starts_with("icon/card/"));
    }

    // A stage past the open one keeps its challenge button, hidden under the locked tag; only the first of them
    // also has the grey button, which selecting the cell shows.
    static void expectLockedCells() {
        using Tag = CTollgateListLayer::Tag;
        const int openIndex = CTollgateData::Get()->GetOpenIdx();
        int locked = 0;
        // The pattern can also match pictures that are not a stage's base. Those are passed over
        // by their tag, and the stages up to the open one by their index.
        for (const Node* base : stage::findAll("tollgate/zd0*.png")) {
            const int index = dynamic_cast<const TableCell&>(*base->getParent()).getIdx();
            if (index <= openIndex || base->getTag() != static_cast<int>(Tag::StageBase)) {
                continue;
            }
            ++locked;
            const auto* challenge = base->getChildByTag<CCButton>(Tag::LockedChallenge);
            ASSERT_NE(challenge, nullptr) << index;
            EXPECT_FALSE(challenge->isVisible()) << index;
            const Node* shownOnSelection = base->getChildByTag(Tag::Challenge);
            // With open index 0, cell 1 must own the grey button under the Challenge tag, while
            // cell 2 and those after it must have nothing under that tag.
            if (index == openIndex + 1) {
                ASSERT_NE(shownOnSelection, nullptr);
                EXPECT_EQ(shownOnSelection->describe(), "ui/buttonAsh.png");
            } else {
                EXPECT_EQ(shownOnSelection, nullptr) << index;
            }
        }
        // At least two locked cells make sure that both branches above have run: the first locked
        // one and one beyond it. Without this the check would pass on a list with no locked stage.
        EXPECT_GE(locked, 2);
    }

    // A story line's portrait, box, text and name plate are the talk's own children, tagged 0, 1, 2 and 4, once each.
    static void expectLineParts(bool withPlate) {
        const Node* talk = stage::find("CDialogue");
        ASSERT_NE(talk, nullptr);
        // Counting the children, where a lookup by tag would stop at the first, also catches a
        // part of an earlier line that was left behind when the next line was built.
        const auto count = [talk](int tag) {
            return std::ranges::count_if(talk->getChildren(),
                                         [tag](const Ref<Node>& child) { return child->getTag() == tag; });
        };
        EXPECT_EQ(count(0), 1);
        EXPECT_EQ(count(1), 1);
        EXPECT_EQ(talk->getChildByTag(1)->describe(), "guide/msgbox.png");
        EXPECT_NE(talk->getChildByTag<Label>(2), nullptr);
        EXPECT_EQ(count(4), withPlate ? 1 : 0);
    }

    // Compares whole requests byte for byte. Taking the requests also empties the server's record,
    // so each call counts only what was sent since the last one and cannot be repeated for the
    // same request.
    int timesSent(const char* bytes) {
        return static_cast<int>(std::ranges::count(server().takeRequests(), hexBytes(bytes)));
    }
};

TEST_F(Road, ABossWinOpensTheNextAreaAndFinishesItsTask) {
    open(TownId::Fight, [&] {
        // Stage ids put the area before a two-digit stage: 100005 belongs to area 1000, and 100101
        // to 100105 to area 1001. Their nulls clear the stars, so the boss and the whole next area
        // are still to be won.
        server().patch(R"({"openedArea": 1000, "road": {"task": 2, "stars": {"100005": null, "100101": null,
            "100102": null, "100103": null, "100104": null, "100105": null}}})");
    });
    const auto* map = dynamic_cast<const CAreaMap*>(game().until("CAreaMap"));
    tavik::expectTags(map, {{{CAreaMap::kTableTag}, "CListView"}});
    // An area's button has the area's id as its tag and its id; a door's has the section it leads to as its id.
    tavik::expectTags(map->areaButton(1000)->getParent()->getParent(),
                      {{{CAreaMap::kPictureTag}, ""},
                       {{CAreaMap::kPictureTag, 1000}, "CCButton", {.id = 1000}},
                       {{CAreaMap::kPictureTag, 1001}, "CCButton", {.id = 1001}}});
    const WORLDCONFIG* door = CWorldConfig::Get()->Find(0);
    ASSERT_NE(door, nullptr);
    // The door is found by its configured position among the children of the same picture as the
    // area's button, and its id is compared with the level the configuration gives.
    expectMarks({{"the door", buttonAt(map->areaButton(1000)->getParent(), door->position), {.id = int{door->level}}}});
    // Area 1001 is not open yet, so the tap gets only a message and the map stays up for the next
    // step.
    game().tap("scene/areaName1001.png");
    EXPECT_TRUE(game().sees("@KAIQISHIBAI"));
    enterArea(1000);
    EXPECT_FALSE(game().sees("@W_JINGYING"));
    look("stages-boss");

    // The point is worked out once, before the first tap, because that tap may already replace the
    // screen. The second tap then lands on the same spot, as an impatient player's would.
    const Point challenge = stage::touchPoint(*game().until(kChallenge));
    game().tap(challenge);
    game().tap(challenge);
    game().until("CDialogue");
    // 000186A5 is 100005, the boss stage. Two quick taps may ask for the fight only once.
    EXPECT_EQ(timesSent("0718 000186A5"), 1);
    look("stages-talk-foe");
    // The foe's line has a name plate and the player's has none. Checking the second line shows
    // that the plate is removed when the speaker changes.
    expectLineParts(true);
    game().tap(kWindowCentre);
    look("stages-talk-player");
    expectLineParts(false);
    listen();
    confirmResult();
    // A second talk follows the summary, and only after it comes the offer of the next stage.
    listen();
    game().until("CNextTollgate");
    look("stages-next");
    // The finished task is not shown yet: it waits until the player has gone on and heard the
    // guide's talk.
    EXPECT_FALSE(game().sees("CMapTask"));
    EXPECT_EQ(server().number("/road/tries/100005"), 1);

    game().tap("@P_GOTO");
    look("stages-talk-guide");
    listen();
    game().until("CMapTask");
    look("stages-task");
    game().tap("@PAY_ACCEPT");
    closeGift(1);
    // The area is checked on both sides: the server's record and the client's copy must have moved
    // from 1000 to 1001. The task moves on from 2 to 3 once its gift is taken.
    EXPECT_EQ(server().number("/openedArea"), 1001);
    EXPECT_EQ(player().openedArea, 1001u);
    EXPECT_EQ(server().number("/road/task"), 3);

    game().tap("ui/home.png");
    enterArea(1001);
    EXPECT_TRUE(game().sees("(0/1)"));
    // Nothing in area 1001 has been won, so it has enough locked stages for both cases of the
    // check.
    expectLockedCells();
    // The new task is unfinished, so this time going on must not bring up the task popup.
    game().tap("@P_GOTO");
    EXPECT_FALSE(game().sees("CMapTask"));
    expectAgreement();
}

TEST_F(Road, TheMapOpensItsNextAreaAndLeadsThroughDoors) {
    open(TownId::Fight, [&] { server().patch(R"({"openedArea": 1000, "nextArea": 1001})"); });
    game().wait(2);
    picture("stages-map");
    game().tap("scene/areaName1001.png");
    // 000003E9 is area 1001. The tap starts a talk and must not yet send the request to open the
    // area; the server has it open once the talk has been heard to its end.
    EXPECT_EQ(timesSent("0771 000003E9"), 0);
    listen();
    EXPECT_EQ(server().number("/openedArea"), 1001);
    game().tap("ui/home.png");

    // Drags the map 800 points to the left to reach its eastern end, where the door stands at a
    // fixed point on the screen. The wait lets the scrolling stop, since the tap aims at a point
    // and not at a node.
    const auto takeEastDoor = [&] {
        game().drag({900, 60}, {100, 60});
        game().wait(2);
        game().tap(Point{855, 330});
    };
    takeEastDoor();
    EXPECT_TRUE(game().sees("scene/areaName1003.png"));
    EXPECT_TRUE(game().sees("scene/ectype3.png"));
    {
        // A dungeon entry's button has the entry's id.
        const Node* entry = stage::find("scene/ectypeentry.png");
        ASSERT_NE(entry, nullptr);
        expectMarks({{"the entry of dungeon 3", buttonAt(entry->getParent(), entry->getPosition()), {.id = 3}}});
    }
    // The second map has a door at the same place, and that one answers with the message for an
    // area still to come.
    takeEastDoor();
    EXPECT_TRUE(game().sees("@NEW_AREA"));
    picture("stages-map-east");
}

TEST_F(Road, TheLastAreaOnceClearedLeadsToTheElites) {
    open(TownId::Fight, [&] {
        server().patch(R"({"openedArea": 1003, "nextArea": 1004,
            "road": {"stars": {"100405": 3, "100406": 3, "100407": 3, "100408": 3, "100409": 3, "100410": 3}}})");
    });
    // The last area lies east of the second map's door.
    for (int map = 0; map < 2; ++map) {
        if (map > 0) {
            game().tap(Point{855, 330});
        }
        game().wait(2);
        game().drag({900, 60}, {100, 60});
        game().wait(2);
    }
    // Empties the record, so that the count below covers the tap on the area alone.
    server().takeRequests();
    game().tap("scene/areaName1004.png");
    game().until("CTollgateListLayer");
    // 000003EC is area 1004. With all its listed stages starred beforehand, one request opens it
    // and also brings the elite area, on which client and server must then agree.
    EXPECT_EQ(timesSent("0771 000003EC"), 1);
    EXPECT_EQ(player().eliteArea, server().number("/eliteArea"));
    expectAgreement();
}

TEST_F(Road, AwardsAreClaimedOnceAndDropsShowTheirTips) {
    open(TownId::Fight);
    enterArea(1001);
    game().drag({800, 200}, {300, 200});
    game().wait(2);
    picture("stages-awards");
    // The same key is tapped twice: a claimed award loses its button, so the next tap finds the
    // other award. After two claims no button may be left.
    for (int award = 0; award < 2; ++award) {
        game().tap("@J_LINGQU");
        closeGift(1);
    }
    EXPECT_FALSE(game().sees("@J_LINGQU"));
    game().tap("ui/home.png");
    game().drag({900, 60}, {100, 60});
    game().wait(2);
    enterArea(1002);
    game().tap("@W_JINGYING");
    look("stages-elite");
    EXPECT_TRUE(game().sees("tollgate/2002.png"));
    expectTags();
    game().tap(Point{690, 365});
    game().wait(1);
    // Which popup opens depends on the kind of drop at that point, so any of the three will do.
    EXPECT_TRUE(game().sees("CTipsForProps") || game().sees("CTipsInfoManage") || game().sees("CCardMapPopup"));
    expectAgreement();
}

// The tile raised when chosen, and an award's while it can be claimed, keep their captions inside the panel that
// holds the strip: as far under its top rule as the drop box keeps its heading under its own.
TEST_F(Road, RaisedTilesKeepTheirCaptionsInsideTheirPanel) {
    constexpr float kRoom = 10;
    const auto expectInside = [](const char* where) {
        SCOPED_TRACE(where);
        Node* screen = stage::find("CTollgateListLayer");
        // Without a raised tile on the screen the measurement below would prove nothing, so its
        // presence is required first.
        ASSERT_TRUE(stage::find("tollgate/zdxz.png", screen) || stage::find("@J_LINGQU", screen));
        expectUnderTop(stage::find("CListView", screen), *stage::find("ui/s9panel.png", screen), kRoom);
    };
    open(TownId::Fight);
    enterArea(1001);
    expectInside("a chosen stage");
    game().drag({800, 200}, {300, 200});
    game().wait(2);
    expectInside("the awards to claim");
    game().tap("ui/home.png");
    game().drag({900, 60}, {100, 60});
    game().wait(2);
    enterArea(1002);
    game().tap("@W_JINGYING");
    game().wait(1);
    expectInside("a chosen elite stage");
}

TEST_F(Road, APaidTryNeedsRoomGemsAndStamina) {
    open(TownId::Fight, [&] {
        server().patch(R"({"stamina": 4, "premium": 10, "road": {"tries": {"100005": 6}}})");
        // Fills the card pack exactly, whatever number of cards the sample player starts with, so
        // that each challenge first meets the warning about the full pack.
        server().grant(SampleServer::Item::Card, 1222, kPackSize - server().count("/cards"));
    });
    enterArea(1000);
    const auto challenge = [&] {
        // The price on the button is 10, which is 5 doubled once: by the rule of priceOfTry, the
        // six tries made are one past the limit.
        game().tap("10Gems");
        look("stages-pack-full");
        for (const char* key : {"@P_TISHI", "@PACKAGE_FULL", "@PACKAGE_FULL_FIGHT"}) {
            EXPECT_EQ(dynamic_cast<const Label&>(*game().until(key)).getStyle().font, kArial) << key;
        }
        game().tap("@P_CONTINUE");
    };
    // Changes the client's copy only; the server still counts 10. The try is refused for the one
    // missing gem, and the copy is put back before going on.
    player().premium = 9;
    challenge();
    EXPECT_TRUE(game().sees("@J_XSBZQXZQT"));
    game().untilGone("CPackageMsg");
    player().premium = 10;
    // The gems now suffice, so the next obstacle in line is the stamina of 4, which opens the
    // popup.
    challenge();
    look("stages-stamina");
    const Node* close = stage::find("ui/closeTips1.png")->getParent();
    EXPECT_EQ(close->getTag(), CUnGotoFight::kCloseTag);
    EXPECT_EQ(close->getParent()->getTag(), kPanelTag);
    game().tap("@J_SHIYONG");
    game().tap("ui/closeTips1.png");
    game().untilGone("CUnGotoFight");
    // One use adds 20 to the 4 left. The fight then costs 5 stamina and all 10 gems, hence the 19
    // and the 0 checked below.
    EXPECT_TRUE(game().sees("24/120"));
    challenge();
    game().until("CControllableFightLayer");
    EXPECT_EQ(server().number("/premium"), 0);
    EXPECT_EQ(server().number("/stamina"), 19);
}

TEST_F(Road, TheLastStaminaGoodsFreeTheirSlotAndLeadToTheStore) {
    open(TownId::Fight, [&] {
        server().patch(R"({"stamina": 0, "goods": null})");
        server().grant(SampleServer::Item::Goods, 3701);
    });
    enterArea(1000);
    game().tap(kChallenge);
    game().tap("@J_SHIYONG");
    // Using the last one must remove the record itself and not leave one that counts zero, or the
    // slot would still be taken.
    EXPECT_EQ(player().goodsCount, 0);
    expectAgreement();
    game().tap("@BOX_GOUMAI");
    game().until("CStore");
    EXPECT_FALSE(game().sees("CUnGotoFight"));
}

// Of two stacks of one goods the popup shows the later one. A record that counts none is still held: it is the one
// chosen at first, though a tap cannot choose it.
TEST_F(Road, TheStaminaPopupChoosesTheFirstHeldGoodsAlsoWhenItCountsNone) {
    open(TownId::Fight, [&] {
        // The old goods are cleared by a patch of their own, as one object cannot give the same
        // key both a null and the new records.
        server().patch(R"({"stamina": 0, "goods": null})");
        server().patch(R"({"goods": {"1000": {"id": 3701, "count": 4}, "1001": {"id": 3702, "count": 2},
                                     "1002": {"id": 3701, "count": 1}, "1003": {"id": 3702, "count": 5}}})");
    });
    enterArea(1000);
    // Empties the later stack of 3701 in the client. The popup must then show 0 for it and not the
    // 4 of the earlier stack, while 3702 shows the 5 of its own later stack.
    getItemDataFromPackage(ItemPack::Goods, 1002)->count = 0;
    game().tap(kChallenge);
    const Node* popup = game().until("CUnGotoFight");
    game().wait(0.5f);
    using Tag = CUnGotoFight;
    tavik::expectTags(popup, {{{kShadeTag}, "ColourLayer"},
                              {{kPanelTag}, "ui/tipsBg.png"},
                              {{kPanelTag, Tag::kCloseTag}, "CCButton"},
                              {{kPanelTag, 3701}, "ui/propsBg_green.png"},
                              {{kPanelTag, 3702}, "ui/propsBg_blue.png"},
                              {{kPanelTag, 3701, Tag::kCountTag}, "0"},
                              {{kPanelTag, 3702, Tag::kCountTag}, "5"}});
    const Node* marker = stage::find("ui/selecticon.png");
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->getPosition(), Point(148, 205));
    // The marker moves from 148 to 378 with the tap on 3702. The tap on 3701 that follows leaves
    // it there, because its record counts none.
    game().tap(stage::touchPoint(*popup->getChildByTag(kPanelTag)->getChildByTag(3702)));
    EXPECT_EQ(marker->getPosition(), Point(378, 205));
    game().tap(stage::touchPoint(*popup->getChildByTag(kPanelTag)->getChildByTag(3701)));
    EXPECT_EQ(marker->getPosition(), Point(378, 205));
}

TEST_F(Road, ALostFightOpensNothing) {
    open(TownId::Fight, [&] { server().patch(kLoneWeakHero); });
    // Goes straight to the second map without walking through the door.
    scene().setWorldMap(1);
    scene().replaceAreaMap();
    game().drag({900, 60}, {100, 60});
    game().wait(2);
    enterArea(1004);
    game().tap(kChallenge);
    confirmResult();
    game().until("CTollgateListLayer");
    // The index counts from 0, so 4 is stage 100405, the one just lost. It stays the open stage
    // and has no stars.
    EXPECT_EQ(CTollgateData::Get()->GetOpenIdx(), 4);
    EXPECT_FALSE(server().has("/road/stars/100405"));
    expectAgreement();
}

TEST_F(Road, AConnectionLostInMidFightEndsAtTheReconnectPanel) {
    open(TownId::Fight);
    enterArea(1001);
    game().tap(kChallenge);
    game().until("CControllableFightLayer");
    game().wait(4);
    server().drop();
    // The panel is allowed as long as a whole fight, since it may come up only when the fight is
    // over.
    game().until("CNetMsgPanel", 300);
    game().wait(1);
    game().tap("@NET_EXIT");
    game().untilGone("CControllableFightLayer");
    // The fight ran at treble speed, and leaving it this way must still bring the game back to
    // normal time. The broken fight must not count as a try either.
    EXPECT_EQ(director().getTimeScale(), 1);
    EXPECT_FALSE(server().has("/road/tries/100105"));
}

class TowerClimb : public Road {
protected:
    // Taps the entrance itself by its place on the screen. What follows depends on the climb: a
    // floor, a waiting offer of buffs, or a refusal when the day's entries are gone.
    void enter() {
        game().until("CTowerMainLayer");
        game().tap(Point{480, 400});
    }
};

TEST_F(TowerClimb, AWinBringsAnAwardABuffAndTheClimb) {
    // All three entries of the day are used, but a climb in progress on floor 4 can still be
    // continued.
    open(TownId::Tower,
         [&] { server().patch(R"({"tower": {"entriesUsed": 3, "climb": {"floor": 4, "stars": 10}}})"); });
    enter();
    game().tap("@Q_CHALLENGE#2");
    confirmResult();
    closeGift(1);
    game().until("CTowerBuffUI");
    look("tower-buffs");
    // The 10 stars from before and the 6 just won. The buff then costs 15, which leaves the 1
    // shown on the next floor beside the 6 won.
    EXPECT_EQ(server().number("/tower/climb/stars"), 16);
    game().tap(Point{479, 210});
    EXPECT_EQ(timesSent("0AF6 00 01 0008"), 1);
    game().until("@Q_CHALLENGE");
    look("tower-floor");
    tavik::expectTags(stage::find("tollgate/star2.png")->getParent(),
                      {{{CTowerLayer::kStarsTag}, "1 (won 6)"}, {{CTowerLayer::kAwardTag}, "Label"}});
    tavik::expectTags(stage::find("ui/pic_Gong.png")->getParent(), {{{CTowerLayer::kFirstBonusTag}, "Label"},
                                                                    {{CTowerLayer::kFirstBonusTag + 1}, "Label"},
                                                                    {{CTowerLayer::kFirstBonusTag + 2}, "Label"}});
    EXPECT_TRUE(game().sees("5F"));
    EXPECT_TRUE(game().sees("+8%"));
    EXPECT_TRUE(game().sees("1 (won 6)"));
    EXPECT_EQ(server().number("/tower/climb/stars"), 1);
    // The mark that a floor was climbed has to be cleared once the next floor is shown.
    EXPECT_FALSE(CTowerData::Get()->climbed);
    game().tap("ui/home.png");
    EXPECT_TRUE(game().sees("ui/chuangtazhong.png"));
    expectAgreement();
}

TEST_F(TowerClimb, ABuffIsPaidForOnceWhateverConfirmationsFollow) {
    // The offer is already open on the server, so entering leads to the buffs at once, with 16
    // stars to spend.
    open(TownId::Tower, [&] { server().patch(R"({"tower": {"climb": {"floor": 4, "stars": 16, "offer": 1}}})"); });
    enter();
    game().until("CTowerBuffUI");
    game().wait(0.6f);
    game().tap(Point{479, 210});
    game().until("@Q_CHALLENGE");
    EXPECT_EQ(CTowerData::Get()->GetTowerCellData().stars, 1);
    // The confirmation again, and then once more with nothing bought.
    for (int times = 0; times < 2; ++times) {
        server().push(hexBytes("0AF7 0000 0008 0000"));
    }
    // Both pushed replies must be handled before the checks, or these would pass too early.
    // Another charge of 15 would take the single star below zero.
    game().settle();
    EXPECT_EQ(server().number("/tower/climb/stars"), 1);
    EXPECT_EQ(CTowerData::Get()->GetTowerCellData().stars, 1);
    EXPECT_TRUE(game().sees("1 (won 0)"));
}

TEST_F(TowerClimb, ALossEndsTheLastClimbOfTheDay) {
    open(TownId::Tower, [&] {
        server().patch(kLoneWeakHero);
        server().patch(R"({"tower": {"entriesUsed": 2}})");
    });
    look("tower-entrance");
    tavik::expectTags(
        stage::find("tollgate/star2.png")->getParent(),
        {{{CTowerMainLayer::kEntriesCaptionTag}, text("TOWER_7")}, {{CTowerMainLayer::kEntriesTag}, "2/3"}});
    const auto* hours = dynamic_cast<const Label*>(stage::find("9:00-23:00"));
    ASSERT_TRUE(hours);
    EXPECT_EQ(hours->getStyle().font, kArial);
    EXPECT_EQ(hours->getStyle().box, Size{}) << "a free label";
    // Clear of the panel's rim, a few points wide.
    EXPECT_LE(drawnText(*hours).right(), hours->getParent()->worldBox().right() - 6);
    enter();
    game().tap("ui/plusGreen.png");
    game().tap("@Q_CHALLENGE#3");
    confirmResult();
    EXPECT_TRUE(game().sees("3/3"));
    // Rebuilds the entrance directly. With 3 of 3 entries used, the next attempt to enter gets
    // only a message.
    scene().replaceTowerMainLayer();  // without the advice that follows a defeat
    enter();
    EXPECT_TRUE(game().sees("@W_HDMAXC"));
}

TEST_F(TowerClimb, TheBoardChangesTabs) {
    open(TownId::Tower);
    game().tap("ranking.png");
    game().tap("@PT_6POSITION");
    look("tower-board");
    // Changing the tab must reuse the open board and not lay a second one over it.
    EXPECT_EQ(stage::findAll("CCShinTower").size(), 1u);
    EXPECT_TRUE(game().sees("Tester"));
    EXPECT_TRUE(game().sees("role/11.png"));
    game().tap("ui/closeTips1.png");
    EXPECT_FALSE(game().sees("CCShinTower"));
}

TEST_F(TowerClimb, OddRepliesNeitherLeaveTheIconFolderNorTrapThePlayer) {
    open(TownId::Tower);
    game().until("CTowerMainLayer");
    const auto offerTooDear = [&] {
        server().push(hexBytes("0AF5 00 0000 01 0003 02 0008 03 000F"));
        game().until("CTowerBuffUI");
        // None of the buffs can be paid for, so a tap in the corner, outside the offer, has to
        // close it.
        game().tap(Point{50, 50});
        EXPECT_FALSE(game().sees("CTowerBuffUI"));
    };
    offerTooDear();
    server().push(
        hexBytes("0AF3 0000 0000 0000 00 0001 0101 '../a.png'12 0102 'a/b.png'12 0103 '7001.png'12 00 00 00"));
    // The plain name comes last in the reply, so once its icon is up the two names with a folder
    // in them have been dealt with. They must not have added a picture.
    game().until("icon/card/7001.png");
    EXPECT_EQ(stage::findAll("icon/card/*").size(), 1u);
}

}  // namespace
}  // namespace tavik
