/*
 * Drives the lineup, formation and helper screens of a running game with taps and drags at fixed
 * window points, and compares what the stage shows with what the sample server holds. A test gets
 * its role from `enterSmallTeam` or `enterTown`, enters a screen from the town, and then reads the
 * nodes on the stage, the server's numbers and the requests sent. The order of steps matters:
 * server data is patched before the login, the formation is reached through the lineup, and a
 * turning card must come to rest before the strip is tapped. Formation places count from 1, strip
 * cells and the server's lists from 0.
 */
#include "core/CardRules.h"
#include "core/SceneProcedures.h"
#include "core/Text.h"
#include "data/Backpacks.h"
#include "data/ItemTables.h"
#include "engine/TableView.h"
#include "lineup/Entourage.h"
#include "lineup/LineupRules.h"
#include "lineup/SecondAttributeRows.h"
#include "support/Journey.h"
#include "support/Layout.h"
#include "support/Tags.h"
#include "support/Town.h"
#include "support/Wire.h"
#include "tables/AllotTeamWork.h"
#include "tables/EquipMapXML.h"
#include "tables/SkillMapXML.h"
#include "widgets/AttributeRows.h"
#include "widgets/ItemTips.h"

namespace tavik {
namespace {

// The cards of `enterSmallTeam`, by key. The fox stands in place 1 and the hero in place 2.
constexpr int kHero = 6000;
constexpr int kFox = 6001;
// The cards that `enterSmallTeam` grants get the keys from 6002 on in the order of the grants:
// 3222 is the turtle, 2222 the wolf and 2223 the second wolf.
constexpr int kTurtle = 6002;
constexpr int kWolf = 6003;
constexpr int kSecondWolf = 6004;

constexpr Point kBigCard{327, 385};
constexpr Point kWeaponSlot{566, 515};
constexpr Point kSecondSkillSlot{96, 365};
constexpr Point kHelperPlace{435, 267};
constexpr Point kFirstHelperSlot{575, 495};

// The index counts from 0: cell 0 lies at x 75, and cell 3 at 75 + 312 = 387.
Point stripCell(int index) {
    return {75 + 104.0f * index, 72};
}

// Places 1 to 3 run down the right column and 4 to 6 down the left one. Place 5 gives x 92 and,
// since (5 - 1) % 3 is 1, y 530 - 208 = 322.
Point formationPlace(int number) {
    return {number <= 3 ? 257.0f : 92.0f, 530 - 208.0f * ((number - 1) % 3)};
}

class LineupJourney : public Journey {
protected:
    // At level 15: four places are open, and the first helper slot.
    void enterSmallTeam(const std::string& patch = "{}") {
        // The server must run before it can be patched, and its data must be in place before the
        // login, which downloads it.
        start();
        server().prepareRole();
        server().patch(R"({"level": 15, "tutorialStep": 0, "guideState": 86})");
        for (const int cardId : {3222, 2222, 2223}) {
            server().grant(SampleServer::Item::Card, cardId);
        }
        // The caller's patch goes last, so that it can override the level 15 above and change
        // cards that exist only since the grants, such as 6003.
        server().patch(patch);
        logIn();
    }

    void openLineup() {
        openFunction(game(), TownId::Lineup);
        game().until("CEntourage");
    }

    void openFormation() {
        // Going through the lineup means that it takes two taps on a home button to get back to
        // the town.
        openLineup();
        game().tap("ui/lyq1.png");
    }

    void select(int index) {
        // The short wait lets the tap take effect. A tap during a card's turn selects nothing, so
        // a caller that has tapped the big card must first let the turn end, as `turnCard` does.
        game().tap(stripCell(index));
        game().wait(0.1f);
    }

    void pickCard(int cardId) {
        // The card is found by its picture, which carries the card's id and not its key, so two
        // cards of one id could not be told apart here. It must be in the grid, as the result of
        // `find` is dereferenced at once.
        game().tap(stage::touchPoint(*stage::find(strFormat("icon/card/%d.png", cardId), game().until("CBackShow"))));
        game().tap("@P_QUEDING");
    }

    void turnCard() {
        game().tap(kBigCard);
        game().wait(1.3f);
    }

    // A prompt, and no request.
    void expectRefusal(std::string_view button, const std::string& words) {
        // Earlier requests are thrown away first, so that the empty list speaks for this one tap.
        // Waiting for the prompt to go keeps it from being taken for the answer to a later tap.
        server().takeRequests();
        game().tap(button);
        game().until(words, 1);
        EXPECT_TRUE(server().takeRequests().empty());
        game().untilGone(words);
    }

    // Takes a place from 1 but reads a list that starts at 0: `cardIn(3)` asks for /places/2/card.
    // An empty place gives 0.
    std::int64_t cardIn(int place) { return server().number(strFormat("/places/%d/card", place - 1)); }
    // The link is kept with the helper, not with the card it helps: the result is the key of the
    // helped card, or 0 for none.
    std::int64_t helperOf(int key) { return server().number(strFormat("/cards/%d/helperOf", key)); }
};

TEST_F(LineupJourney, ACardIsPlacedDraggedAndHelpedAndItsFateLightsUp) {
    enterSmallTeam();
    const std::uint32_t powerBefore = player().totalPower;
    openFormation();
    picture("formation-empty");
    // A place's background is tagged 100 more than the place's index, and holds its add button under the index,
    // whose number is the replace button's, 3; the home button's is 1.
    expectTags(
        stage::find("CNewFormation"),
        {{{100}, "ui/formaBack.png"}, {{105}, "ui/formaBack.png"}, {{102, 2}, "CCButton", {.id = 3}}, {{80}, ""}});
    expectMarks(
        {{"the home button", buttonAround(stage::find("ui/home.png", stage::find("CNewFormation"))), {.id = 1}}});
    // The turtle makes three cards in the four places that level 15 opens, hence 3/4.
    game().tap(formationPlace(3));
    pickCard(3222);
    EXPECT_TRUE(game().sees("3/4"));
    EXPECT_TRUE(game().sees("73")) << "the first-move value of qualities 3, 2 and 2 at level 1";

    // Place 1 holds the fox, so the wolf picked below becomes the fox's helper and brings the 6%
    // that raises its attack later on.
    game().tap(formationPlace(1));
    game().tap(kHelperPlace);
    game().wait(0.5f);
    game().tap(kFirstHelperSlot);
    pickCard(2222);
    EXPECT_TRUE(game().sees("6%"));
    game().tap("ui/closeTips1.png");
    game().untilGone("CHelperUi");
    game().settle();
    EXPECT_EQ(scene().getHelperData(), nullptr);
    EXPECT_EQ(getCardDataFromPackage(kWolf)->status, CardStatus::Helper);

    // The turtle goes from 3 to the empty place 5, then the fox and the hero change places. Until
    // the home button is tapped the server still has the turtle in 3; afterwards it has the hero
    // in 1, the fox in 2 and the turtle in 5.
    game().drag(formationPlace(3), formationPlace(5));
    game().wait(0.3f);
    game().drag(formationPlace(1), formationPlace(2));
    game().wait(0.3f);
    picture("formation-selected");
    EXPECT_EQ(cardIn(3), kTurtle) << "drags are sent on leaving";
    game().tap("ui/home.png");
    EXPECT_EQ((std::array{cardIn(1), cardIn(2), cardIn(3), cardIn(5)}),
              (std::array<std::int64_t, 4>{kHero, kFox, 0, kTurtle}));

    // The hero's 180 attack and 800 life, each with a fate of 10%; the fox's 140, with 6% of 175 and then 8%.
    EXPECT_TRUE(game().sees("198") && game().sees("880"));
    turnCard();
    picture("lineup-fates");
    EXPECT_EQ(stage::findAll("ui/line1.png").size(), 2U);
    turnCard();
    EXPECT_FALSE(game().sees("First Spark"));
    select(1);
    // 6% of 175 is 10.5, which makes 150.5 with the fox's own 140; 8% on top gives 162.54, shown
    // without its fraction.
    EXPECT_TRUE(game().sees("162"));
    EXPECT_GT(player().totalPower, powerBefore);
    expectAgreement();
}

// The card detail of the formation reads no more than three of a place's active fates.
TEST_F(LineupJourney, TheFormationLightsOnlyTheFirstThreeActiveFates) {
    enterSmallTeam();
    const std::string heroFates = getCardDataFromPackage(kHero)->allotIds;
    ASSERT_GE(heroFates.size(), 4U);
    FORMATION_PLAYER* heroPlace = CUser::Get()->GetFormation(2);
    ASSERT_NE(heroPlace, nullptr);
    // With two other ids ahead of it, the hero's own fate is the third and lights up; with three
    // ahead it is the fourth and stays dark.
    for (const auto& [active, lit] :
         {std::pair{"9001,9002," + heroFates.substr(0, 4), 1U}, {"9001,9002,9003," + heroFates.substr(0, 4), 0U}}) {
        heroPlace->allotIds = active;
        openFormation();
        game().tap(formationPlace(2));
        Node* detail = game().until("CFormationCardInfo");
        for (int drags = 0; drags < 2; ++drags) {
            game().drag({800, 60}, {800, 520});
        }
        game().wait(2);
        EXPECT_EQ(stage::findAll("ui/line1.png", detail).size(), lit) << active;
        // Goes back through the lineup to the town, where `openFormation` has to start in the next
        // round.
        game().tap("ui/home.png");
        game().until("CEntourage");
        game().tap("ui/home.png");
        awaitTown(game());
    }
}

TEST_F(LineupJourney, TheSelectionFollowsSwipesAndTapsAsFarAsThereAreCards) {
    enterSmallTeam();
    openLineup();
    picture("lineup-beginner");
    // A swipe of 70 is too short to count, while one of 120 moves on by a card. The second long
    // swipe to the left finds no third card and stays at 1, and the swipe to the right returns to
    // 0.
    for (const auto& [distance, index] : {std::pair{-70.0f, 0}, {-120.0f, 1}, {-120.0f, 1}, {120.0f, 0}}) {
        game().drag(kBigCard, kBigCard + Point{distance, 0});
        game().wait(0.2f);
        EXPECT_EQ(CEntourage::m_iIdx, index) << distance;
    }
    const Rect resting = game().until("CCardShow")->worldBox();
    game().drag({540, 440}, {300, 440});
    game().wait(1);
    EXPECT_EQ(game().until("CCardShow")->worldBox(), resting) << "a drag from beside the card";

    // The fourth cell is open but empty, and the fifth opens at level 20 while the role has 15.
    // Neither tap moves the selection, which is still 0 below.
    select(3);
    EXPECT_TRUE(game().sees("@J_HAIWEIXUANZHEKAPAI"));
    select(4);
    EXPECT_TRUE(game().sees("Opens at level 20"));
    // A bare tap instead of `turnCard`, so that the next tap falls into the turn and is ignored.
    // The same tap works once the turn is over.
    game().tap(kBigCard);
    select(1);
    EXPECT_EQ(CEntourage::m_iIdx, 0) << "while the card turns";
    game().wait(1.3f);
    select(1);
    EXPECT_EQ(scene().getEntourage()->getIdxFromFormation(), 1);
    game().tap(kWeaponSlot);
    game().until("@J_MEIYOUZBKSJ", 1);
    game().tap("ui/home.png");
    awaitTown(game());
    // The index is static and outlives the screen, so leaving has to set it back, or it would
    // still point at the second card.
    EXPECT_EQ(CEntourage::m_iIdx, 0);
}

TEST_F(LineupJourney, AVeteranDressesACardAndReadsItsDetails) {
    enterTown();
    openLineup();
    picture("lineup-veteran");
    // The six item slots are tagged from 30, with an item's icon under 10; the selected place's cell in the strip
    // keeps its background under 0, and the card panel each second attribute's value under the row.
    expectTags(stage::find("CEntourage"), {{{30}, "CCButton", {.id = 0}},
                                           {{33}, "CCButton", {.id = 3}},
                                           {{35}, "CCButton", {.id = 5}},
                                           {{30, 10}, ""},
                                           {{50}, "CCButton"},
                                           {{51}, "CCButton"}});
    expectTags(stage::find("ui/selecticon.png")->getParent(), {{{0}, "ui/propsBg2.png"}});
    {
        // The button over a place of the strip has the place's number as its id.
        int places = 0;
        // A cell's background is one of two pictures. The parent's type and the tag 0 sort out
        // other nodes that show the same pictures, and the count at the end makes sure that all
        // six places were checked.
        for (const char* background : {"ui/propsBg2.png", "ui/propsBg_zClose.png"}) {
            for (const Node* shown : stage::findAll(background, stage::find("CEntourageIconList"))) {
                const auto* cell = dynamic_cast<const TableCell*>(shown->getParent());
                if (cell && shown->getTag() == 0) {
                    ++places;
                    expectMarks({{"the button of place " + std::to_string(cell->getIdx()),
                                  buttonAt(cell, shown->getPosition()),
                                  {.id = cell->getIdx()}}});
                }
            }
        }
        EXPECT_EQ(places, 6);
    }
    expectTags(stage::find("ui/strength.png")->getParent(), {{{0}, ""}, {{8}, ""}});
    select(1);
    // Both slots are filled with the first icon in the grid, whatever it is, so the checks below
    // ask only for a number other than 0.
    for (const Point slot : {kWeaponSlot, kSecondSkillSlot}) {
        game().tap(slot);
        Node* grid = game().until("CBackShow");
        game().tap(stage::touchPoint(*stage::findAll("icon/*", grid).at(0)));
        game().tap("@P_QUEDING");
        game().wait(0.1f);
    }
    // The strip's second card stands in place 1, which the server counts as 0. Dressing it must
    // also leave it selected.
    EXPECT_NE(server().number("/places/0/equipment/0"), 0);
    EXPECT_NE(server().number("/places/0/skills/0"), 0);
    EXPECT_EQ(CEntourage::m_iIdx, 1);
    game().tap("@J_QIANHUA_");
    picture("lineup-growth");
    // The slot is filled now, so this tap leads to the unload button and not to a grid to choose
    // from.
    game().tap(kWeaponSlot);
    game().tap("@J_XIEXIA");
    EXPECT_EQ(server().number("/places/0/equipment/0"), 0);

    game().tap("ui/lyq1.png");
    game().tap(formationPlace(1));
    picture("formation-veteran");
    for (int drags = 0; drags < 2; ++drags) {
        game().drag({800, 60}, {800, 520});
    }
    game().wait(2);
    picture("formation-fates");
    game().tap(kHelperPlace);
    game().wait(0.5f);
    picture("helpers-veteran");
    server().takeRequests();
    game().tap("ui/closeTips1.png");
    game().untilGone("CHelperUi");
    EXPECT_TRUE(server().takeRequests().empty()) << "nothing has changed";
    expectAgreement();
}

TEST_F(LineupJourney, GrowthButtonsSayWhyACardCannotGrow) {
    // The fox's level 32 is twice the player's 16, where levelling up is refused. It is also below
    // the 40 that a higher quality asks for and the 35 that an advance asks for, so all three
    // buttons refuse.
    enterSmallTeam(R"({"level": 16, "cards": {"6001": {"level": 32, "stage": 1}}})");
    openLineup();
    game().tap("@J_QIANHUA_");
    EXPECT_EQ(stage::findAll("ui/buttonAsh.png").size(), 2U) << "the leading role only levels up";
    select(1);
    game().tap("@J_QIANHUA_");
    // The growth buttons are numbered from the top, and carry their number as their id.
    expectMarks({{"level up", buttonAround(stage::find("@J_SHENGJI")), {.id = 0}},
                 {"quality up", buttonAround(stage::find("@J_SHENGPING")), {.id = 1}},
                 {"advance", buttonAround(stage::find("@J_ADVANCE")), {.id = 2}}});
    expectRefusal("@J_SHENGJI", text("DJ_YDSX"));
    expectRefusal("@J_SHENGPING", format("J_DENGJBUZHU_BNSP", 40));
    expectRefusal("@J_ADVANCE", format("J_DENGJIWEIDAO", 35));
}

TEST_F(LineupJourney, AFullyGrownCardAsksForItsPromotion) {
    // At level 40 the fox has what a higher quality needs, so that button sends a request while
    // the other two refuse.
    enterSmallTeam(R"({"level": 20, "cards": {"6001": {"level": 40, "stage": 2}}})");
    openLineup();
    select(1);
    game().tap("@J_QIANHUA_");
    expectRefusal("@J_SHENGJI", text("J_KAPAIDADAOZGJ"));
    expectRefusal("@J_ADVANCE", text("J_ADVANCETISHI"));
    game().tap("@J_SHENGPING");
    // The closing 1771 is 6001 in hexadecimal, the key of the fox.
    EXPECT_EQ(server().takeRequests().at(0), hexBytes("0451 02 04C6 1771"));
}

TEST_F(LineupJourney, ATouchRightAfterADropCannotSpoilTheExchange) {
    enterSmallTeam();
    openFormation();
    // The second touch follows the drop with no wait in between, so it comes before the exchange
    // has had time to finish.
    for (const auto& [from, to] : {std::pair{formationPlace(1), formationPlace(4)}, {{490, 400}, {490, 400}}}) {
        touches().began(from);
        touches().moved(to);
        touches().ended(to);
    }
    game().wait(0.3f);
    // The unload button has the number 2, the replace button 3.
    expectMarks({{"the unload button", buttonAround(stage::find("@J_XIEXIA")), {.id = 2}},
                 {"the replace button", buttonAround(stage::find("@J_GENGHUANG")), {.id = 3}}});
    // The fox has moved to the empty place 4 and is the card that gets unloaded, which leaves both
    // 1 and 4 at 0. The hero in 2 shows that the second touch moved nothing.
    game().tap("@J_XIEXIA");
    EXPECT_EQ((std::array{cardIn(1), cardIn(2), cardIn(4)}), (std::array<std::int64_t, 3>{0, kHero, 0}));
    EXPECT_EQ(getCardDataFromPackage(kFox)->status, CardStatus::Idle);
    expectAgreement();
}

TEST_F(LineupJourney, RemoveIsOfferedNeitherForTheHeroNorAfterAnAddButton) {
    enterSmallTeam();
    openFormation();
    // Place 2 holds the hero, who cannot be taken out. The fox is tapped before the empty place 6,
    // so that a detail with the unload button is on show and has to disappear.
    game().tap(formationPlace(2));
    EXPECT_FALSE(game().sees("@J_XIEXIA"));
    game().tap(formationPlace(1));
    EXPECT_TRUE(game().sees("@J_XIEXIA"));
    game().tap(formationPlace(6));
    game().tap("@P_QUEDING");
    game().until("CNewFormation");
    EXPECT_FALSE(game().sees("@J_XIEXIA") || game().sees("CFormationCardInfo"));
}

TEST_F(LineupJourney, FromTheBackpackAHelperIsChangedAndRemoved) {
    enterSmallTeam(R"({"cards": {"6001": {"id": 1224}, "6003": {"helperOf": 6001}}})");
    openFunction(game(), TownId::Backpack);
    const Point fox = stage::touchPoint(*game().until("icon/card/1224.png"));
    game().tap(fox);
    game().tap(fox);
    game().tap("@F_XZ");
    game().wait(0.5f);
    game().tap(kFirstHelperSlot);
    picture("helpers-buttons");
    {
        // A slot's button has the slot's number as its index and the helper's key as its id, 0 while it is empty;
        // the change and unload buttons have the second numbers 0 and 1.
        const auto slots = stage::findAll("ui/propsBg1.png", stage::find("CHelperUi"));
        ASSERT_GE(slots.size(), 2u);
        expectMarks({{"the first slot", buttonAround(slots[0]), {.id = kWolf, .idx = 0}},
                     {"the second slot", buttonAround(slots[1]), {.id = 0, .idx = 1}},
                     {"the change button", buttonAround(stage::find("@J_GENGHUANG")), {.idxBack = 0}},
                     {"the unload button", buttonAround(stage::find("@J_XIEXIA")), {.idxBack = 1}}});
    }
    game().tap("@J_GENGHUANG");
    // More than one CBackShow can be on the stage here, and the choice for the helper lies in the
    // last of them, which `pickCard` would not look for.
    const auto grids = stage::findAll("CBackShow");
    game().tap(stage::touchPoint(*stage::find("icon/card/2223.png", grids.back())));
    game().tap("@P_QUEDING");
    EXPECT_EQ(std::pair(helperOf(kWolf), helperOf(kSecondWolf)), (std::pair<std::int64_t, std::int64_t>(0, kFox)));
    EXPECT_EQ(getCardDataFromPackage(kWolf)->status, CardStatus::Idle);

    // The second slot lies 115 below the first and is still locked at level 15.
    game().tap(kFirstHelperSlot - Point{0, 115});
    game().until("Needs player level 20", 1);
    game().tap(kFirstHelperSlot);
    game().tap("@J_XIEXIA");
    game().tap("ui/closeTips1.png");
    game().untilGone("CHelperUi");
    expectAgreement();
    EXPECT_EQ(helperOf(kSecondWolf), 0);
    EXPECT_EQ(getCardDataFromPackage(kFox)->status, CardStatus::InLineup);
    EXPECT_FALSE(game().sees("ui/helper.png") || game().sees("ui/flag.png"));
}

// Each caption of the fates shown under `root`, with what follows it.
std::vector<Beside> fateLines(Node* root) {
    std::vector<Beside> lines;
    // The ids are tried one by one, and those without a fate in the table or without their name on
    // show are passed over. A shown fate gives two lines, so two fates make the 4 that the callers
    // expect.
    for (int id = 1000; id < 1100; ++id) {
        const IDALLOTDATA* fate = CCAllotTeamWork::Get()->find(id);
        if (fate && stage::find(fate->name, root)) {
            lines.push_back({fate->partnersCaption, "<" + fate->partners + ">"});
            lines.push_back({fate->bonusCaption, fate->bonus});
        }
    }
    return lines;
}

TEST_F(LineupJourney, CaptionsStandASpaceBeforeWhatFollowsThem) {
    enterTown();
    openLineup();
    // The card's values, the first rows and then the last ones that the panel scrolls to.
    Node* panel = stage::find("CEntourageInfo");
    // The order matters: the second attributes must end the list, since `captions.back()` stands
    // for the panel's last row below.
    std::vector<std::string> captions{text("J_DENGJI")};
    for (const auto& rows : {mainAttributeRows({}), secondAttributeRows({})}) {
        for (const AttributeRow& row : rows) {
            captions.push_back(row.caption);
        }
    }
    // Looks at the panel anew on each call, so the result follows the scrolling. The `*` accepts
    // whatever value stands beside the caption.
    const auto shownStats = [&] {
        std::vector<Beside> shown;
        for (const std::string& caption : captions) {
            if (stage::find(caption, panel)) {
                shown.push_back({caption, "*"});
            }
        }
        return shown;
    };
    expectApart(panel, shownStats());
    game().drag({800, 200}, {800, 520});
    game().wait(1);
    EXPECT_TRUE(stage::find(captions.back(), panel)) << "the last row is shown";
    expectApart(panel, shownStats());
    turnCard();
    const std::vector<Beside> cardFates = fateLines(stage::find("CEntourage"));
    EXPECT_EQ(cardFates.size(), 4U) << "two fates on the card's back";
    expectApart(stage::find("CEntourage"), cardFates);
    turnCard();

    game().tap(kWeaponSlot);
    Node* tips = game().until("CTipsInfoManage");
    const std::string weaponCaption = text("J_WUQI") + ": ";
    const std::string advanceCaption = text("J_ADVANCE") + ": ";
    expectApart(tips, {{weaponCaption, "*"}, {text("J_DENGJI"), "*"}, {advanceCaption, "*"}});
    for (const std::string& caption : {weaponCaption, advanceCaption}) {
        EXPECT_EQ(dynamic_cast<const Label*>(stage::find(caption, tips))->getStyle().size, 24) << caption;
    }
    game().tap("ui/closeTips1.png");
    game().untilGone("CTipsInfoManage");

    // Every skill's and every piece's name keeps its size on the item page, inside the page's panel and a space after
    // its caption.
    const auto showName = [&](ItemKind kind, int id, const std::string& name, const std::string& caption) {
        showItemTips(kind, id, nullptr, 0);
        Node* page = game().until("CIntro");
        const auto* shown = dynamic_cast<const Label*>(stage::find(name, page));
        // ASSERT_NE returns from this lambda and not from the test, so the lambda must return
        // nothing, and the loops below go on with the next name.
        ASSERT_NE(shown, nullptr) << name;
        EXPECT_EQ(shown->getStyle().size, 24) << name;
        expectWithin({{name, shown, stage::find("ui/propertyBg.png", page)}});
        expectApart(page, {{caption, name}});
        game().tap("ui/closeTips1.png");
        game().untilGone("CTipsInfoManage");
    };
    for (const auto& [id, skill] : CSkillMapXML::Get()->GetList()) {
        showName(ItemKind::Skill, id, skill.name, text("J_JINENG2"));
    }
    for (const auto& [id, piece] : CEquipMapXML::Get()->GetList()) {
        showName(ItemKind::Equip, id, piece.name, "*: ");
    }

    game().tap("ui/lyq1.png");
    game().tap(formationPlace(1));
    Node* detail = game().until("CFormationCardInfo");
    game().wait(1);
    expectWhole(stage::find("CListView", detail));
    for (int drags = 0; drags < 2; ++drags) {
        game().drag({800, 60}, {800, 520});
    }
    game().wait(2);
    expectWhole(stage::find("CListView", detail));
    const std::vector<Beside> placeFates = fateLines(detail);
    EXPECT_EQ(placeFates.size(), 4U) << "two fates on the formation's detail";
    expectApart(detail, placeFates);

    game().tap(kHelperPlace);
    Node* helpers = game().until("CHelperUi");
    game().wait(0.5f);
    std::vector<Beside> attributes;
    for (const Stat stat : kMainStats) {
        attributes.push_back({statName(stat) + ":", "*"});
    }
    // The rows that the list shows before it is scrolled, and then those at its end.
    for (int row = 0; row < 3; ++row) {
        attributes.push_back({getTwoAttribute(secondAttribute(row), true), "*"});
    }
    expectApart(helpers, attributes);
    attributes.clear();
    for (int row = 3; row < kSecondAttributeCount; ++row) {
        attributes.push_back({getTwoAttribute(secondAttribute(row), true), "*"});
    }
    game().drag({410, 350}, {410, 540});
    game().wait(1);
    expectApart(helpers, attributes);
}

TEST_F(LineupJourney, AVisitedLineupCanBeReadButNotChanged) {
    enterSmallTeam();
    awaitTown(game());
    // The guest is built from ids and a few values, and `describe` adds to it from the tables,
    // which must hold 1223 and 1301. The one id in `activeFates` is the reason for the single lit
    // line on the card's back.
    FRIENDCARDDATA guest{.card = {.cardId = 1223, .level = 30}, .power = 70000, .activeFates = "1009"};
    describe(guest.card, *getCardByXml(1223));
    guest.equips[0] = {.equipId = 1301, .level = 5, .mainValue = 77};
    describe(guest.equips[0], *getEquipByXml(1301));
    switchTo<CEntourage>(LineupMode::TeamRoom, std::vector{guest});
    server().takeRequests();

    EXPECT_TRUE(game().sees("70000"));
    game().tap("@J_QIANHUA_");
    game().tap(kSecondSkillSlot);
    EXPECT_FALSE(game().sees("ui/lyq1.png") || game().sees("@J_SHENGJI") || game().sees("CBackShow"));
    turnCard();
    EXPECT_EQ(stage::findAll("ui/line1.png").size(), 1U);
    picture("lineup-visited");
    select(1);
    EXPECT_TRUE(game().sees("@J_WUDUIXIANG"));
    // The empty cell has not moved the selection: the slot still leads to the guest's weapon, but
    // without the button to take it off.
    game().tap(kWeaponSlot);
    game().until("CTipsInfoManage");
    EXPECT_FALSE(game().sees("@J_XIEXIA"));
    game().tap("ui/closeTips1.png");
    game().tap(Point{886, 596});
    EXPECT_EQ(scene().getEntourage(), nullptr);
    EXPECT_TRUE(server().takeRequests().empty());
}

}  // namespace
}  // namespace tavik
