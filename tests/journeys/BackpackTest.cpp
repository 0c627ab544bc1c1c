/*
 * Plays the backpack and the popups it leads to against a sample server, checking what is on
 * screen, the bytes sent and the state both ends hold afterwards. A test calls open(), whose
 * optional step changes the server's account on the way into the town, and then reaches an item
 * through tapSlot() and its actions through act(). Slots are found from an item's key and from
 * m_page, the page the fixture believes is showing, so tabs have to be changed with showTab().
 * Where the client and the server are meant to disagree, the server is patched later, in the
 * middle of a test.
 */
#include "backpack/BackShow.h"
#include "backpack/BackpackRules.h"
#include "backpack/IntensifyEquip.h"
#include "backpack/ItemSell.h"
#include "backpack/TipsForSellLayer.h"
#include "core/CardRules.h"
#include "core/MainScene.h"
#include "core/Text.h"
#include "data/Backpacks.h"
#include "engine/Assets.h"
#include "engine/TemporaryFolder.h"
#include "events/GiftBag.h"
#include "lineup/LineupRules.h"
#include "support/Journey.h"
#include "support/Layout.h"
#include "support/Tags.h"
#include "support/Town.h"
#include "support/Wire.h"
#include "tables/AllotTeamWork.h"
#include "tables/EmboitementXml.h"
#include "widgets/Button.h"
#include "widgets/ItemTips.h"

namespace tavik {
namespace {

using Item = SampleServer::Item;

constexpr int kCoinPouch = 3601;
constexpr int kFeastPot = 3702;
// Fragments that are combined into the coffer of the next constant.
constexpr int kCofferPlank = 8201;
constexpr int kRoyalCoffer = 3622;

class Backpack : public Journey {
protected:
    // The optional step is handed to enterTown(), so a test can shape the account before it looks
    // at the backpack.
    void open(std::string_view tab, const std::function<void()>& setUp = {}) {
        enterTown(setUp);
        openFunction(game(), TownId::Backpack);
        showTab(tab);
    }

    void showTab(std::string_view tab) {
        game().tap(tab);
        // A freshly tapped tab shows its first page. Without this reset tapSlot() would swipe from
        // a page that is no longer showing.
        m_page = 0;
    }

    // Swipes to the key's page and taps its slot.
    void tapSlot(int key) {
        // The thousands of a key name the pack and the rest is the slot, with 20 slots to a page.
        // Key 6041 is slot 41, on page 2 counted from 0.
        const int slot = key % 1000;
        // Each swipe turns one page, and the wait after it lets the page come to rest before the
        // next swipe or the tap.
        for (; m_page != slot / 20; game().wait(0.4f)) {
            const int turn = m_page < slot / 20 ? 1 : -1;
            // Dragging from x 520 to 320 turns forward, and from 320 to 520 back.
            game().drag({420 + 100 * turn, 300}, {420 - 100 * turn, 300});
            m_page += turn;
        }
        // Five slots to a row, with rows running downwards as y falls. Slot 41 is the second of
        // its page, so the tap lands at 322, 489; slot 19 is the last of its page, at 631, 180.
        game().tap(Point{219 + 103 * (slot % 5), 489 - 103 * (slot % 20 / 5)});
    }

    void openActions(int key) {
        tapSlot(key);
        // The first tap on a slot may do no more than select it, and the next one opens the
        // actions. If the slot was selected already, a second tap would land on the open popup.
        if (!game().sees("CBackpackFunction")) {
            tapSlot(key);
        }
    }

    void act(int key, std::string_view action) {
        openActions(key);
        game().tap(action);
    }

    // Sets a stack on the server and leaves the client to learn of it. Granting comes first
    // because it yields the key that the patch needs. A count of 0 patches null, which removes the
    // stack instead of leaving an empty one.
    void setCount(const std::string& pack, int goodsId, int count) {
        const int key = server().grant(Item::Goods, goodsId);
        server().patch(
            strFormat(R"({"%s": {"%d": %s}})", pack, key, count > 0 ? strFormat(R"({"count": %d})", count) : "null"));
    }

    // The counter shows the number of stacks out of 100, not the number of items in them.
    void expectCounter(const std::string& pack) { EXPECT_TRUE(game().sees(strFormat("%d/100", server().count(pack)))); }

    // Picks a piece that nobody wears, since a worn one cannot be sold, and that belongs to a set,
    // which the set bonus test relies on. The sample account must hold such a piece, as the result
    // is used without a check.
    static int spareEquipKey() {
        const auto suits = [](const EQUIPDATA& piece) { return piece.ownerKey == 0 && piece.setId != 0; };
        return CUser::Get()->GetEquipPackMap().findIf(suits)->key;
    }

    // Finds the key that the client gave the fragments. The result is used without a check, so the
    // stack must exist.
    static int fragmentKey(int goodsId) {
        return CUser::Get()
            ->getDebrisPackMap()
            .findIf([=](const auto& stack) { return stack.goodsId == goodsId; })
            ->key;
    }

private:
    int m_page = 0;
};

TEST_F(Backpack, EveryPackCanBeBrowsed) {
    open("@J_KAPAI");
    tapSlot(6001);
    EXPECT_TRUE(game().sees(std::to_string(getFightNumberByIdx(6001))));
    expectCounter("/cards");
    tavik::expectTags(game().until("CBackShow"),
                      {{{CBackShow::kCounterTag}, strFormat("%d/100", server().count("/cards"))}});
    // Two parents above the selection mark is the node that holds the slots. A slot's button has
    // the item's key as its tag, and the mark hangs inside it at tag 1.
    tavik::expectTags(stage::find("ui/selecticon.png")->getParent()->getParent(),
                      {{{6001}, "CCButton"}, {{6001, 1}, "ui/selecticon.png"}});
    picture("backpack-cards");
    // Two drags are needed to bring the fates at the foot of the card's page into view.
    game().drag({810, 100}, {810, 520});
    game().drag({810, 100}, {810, 320});
    game().wait(1);
    picture("backpack-fates");
    // The card is still selected, so this tap opens its actions.
    tapSlot(6001);
    picture("backpack-card-actions");
    // A tap beside the popup closes it; the same point is used for this in the tests below.
    game().tap(Point{900, 20});

    // Slot 41 lies two pages on, so this also proves the swiping.
    tapSlot(6041);
    EXPECT_TRUE(game().sees(getCardDataFromPackage(6041)->name));
    for (const auto& [tab, pack, key] : {std::tuple{"@J_ZHUANGBEI", "equipment", spareEquipKey()},
                                         {"@J_DAOJU", "goods", 1000},
                                         {"@J_JINENG", "skills", 2000},
                                         {"@P_PZ_SP", "fragments", 7000}}) {
        showTab(tab);
        // A selection must not carry over from the tab shown before.
        EXPECT_FALSE(game().sees("ui/selecticon.png"));
        tapSlot(key);
        expectCounter(std::string("/") + pack);
        picture(std::string("backpack-") + pack);
    }
    {
        // The fragment's name, laid over the second line of its explanation, follows that line's words a space or
        // two after them.
        Node* page = stage::find("CBackPackGoodsInfo");
        // The explanation is found by the first 7 bytes of its text, because the rest of the label
        // varies.
        const auto& words = dynamic_cast<const Label&>(*stage::find(text("J_SPSM").substr(0, 7) + "*", page));
        const Rect drawn = drawnText(words);
        const Node* name = nullptr;
        // The name can stand on the page more than once. The one wanted has its centre inside the
        // explanation's drawn text.
        for (const Node* shown : stage::findAll(CUser::Get()->getDebrisPackMap().find(7000)->name, page)) {
            if (drawn.contains(drawnText(dynamic_cast<const Label&>(*shown)).centre())) {
                name = shown;
            }
        }
        ASSERT_NE(name, nullptr);
        const std::string& all = words.getString();
        const std::size_t second = all.find('\n') + 1;
        LabelStyle bare = words.getStyle();
        // Without its box the copy cannot wrap, so it measures the plain width of the line.
        bare.box = {};
        // Takes the text between the first and the second line break. If there is no second break,
        // substr simply runs to the end.
        const Label before(all.substr(second, all.find('\n', second) - second), bare);
        // The name's left edge less the explanation's left edge and the width of the words. That
        // width is scaled by drawn size over text size, since the label may be drawn smaller than
        // it was laid out.
        const float gap = drawnText(dynamic_cast<const Label&>(*name)).left() - drawn.left() -
                          before.getTextSize().width * drawn.size.width / words.getTextSize().width;
        EXPECT_GE(gap, 5);
        EXPECT_LE(gap, 12);
    }
    game().tap("ui/home.png");
    awaitTown(game());
}

// A card's page cuts no row at its edges, as it opens or scrolled to its end, and each caption stands a space before
// its value, the fates' too.
TEST_F(Backpack, ACardsPageShowsWholeRowsAndItsCaptionsApart) {
    open("@J_KAPAI");
    tapSlot(6001);
    Node* page = game().until("CBackPackGoodsInfo");
    game().wait(0.5f);
    Node* list = stage::find("CListView", page);
    expectWhole(list);
    std::vector<Beside> opened{{text("J_PINZHI"), "*"},       {text("USERINFO_PROFESSION"), "*"},
                               {text("J_TIANFU"), "*"},       {text("J_LEIXING"), "*"},
                               {text("F_ZJ") + ":", "*"},     {text("J_GONGJI") + ":", "*"},
                               {text("J_FANGYI") + ":", "*"}, {text("J_SHENGMING") + ":", "*"}};
    std::vector<Beside> scrolled;
    // The first two second attributes are already in view when the page opens; the others are
    // checked after scrolling.
    for (int row = 0; row < kSecondAttributeCount; ++row) {
        (row < 2 ? opened : scrolled).push_back({getTwoAttribute(secondAttribute(row), true), "*"});
    }
    expectApart(page, opened);
    // Half a page down: the second attributes.
    game().drag({810, 150}, {810, 400});
    game().wait(1);
    expectApart(page, scrolled);
    for (int drags = 0; drags < 2; ++drags) {
        game().drag({810, 100}, {810, 520});
    }
    game().wait(1);
    expectWhole(list);
    // Every sample fate has the same two captions.
    const IDALLOTDATA& fate = *CCAllotTeamWork::Get()->find(1001);
    expectApart(page, {{fate.partnersCaption, "*"}, {fate.bonusCaption, "*"}});

    // The role stands at its caption's size, whichever of the sample roles a card has on the first page.
    std::map<int, int> firstOfRole;
    for (const CARDDATA* card : CUser::Get()->GetCardPackMap().records()) {
        // Cards on the first page can be tapped without a swipe.
        if (card->key % 1000 < 20) {
            // try_emplace keeps the first card met for each role. The role is the vocation's
            // thousands, which is why role * 1000 names it again below.
            firstOfRole.try_emplace(card->vocation / 1000, card->key);
        }
    }
    // With a single role the comparison below would say little about the others.
    EXPECT_GE(firstOfRole.size(), 2u);
    for (const auto& [role, key] : firstOfRole) {
        tapSlot(key);
        Node* shown = game().until("CBackPackGoodsInfo");
        game().wait(0.5f);
        const auto* caption = dynamic_cast<const Label*>(stage::find(text("USERINFO_PROFESSION"), shown));
        const auto* value = dynamic_cast<const Label*>(stage::find(getProfessionByCardId(role * 1000), shown));
        ASSERT_TRUE(caption && value) << key;
        EXPECT_EQ(value->getStyle().size, caption->getStyle().size) << value->getString();
    }
}

TEST_F(Backpack, APieceIsStrengthenedAndSold) {
    open("@J_ZHUANGBEI");
    // Piece 3000 is worn, so selling it is answered with a message and the actions stay open.
    act(3000, "@J_CHUSHOU");
    EXPECT_TRUE(game().sees("@J_SHIYONGZHONG"));
    // An action's button has its code as its id: 0 where it acts, 99 to sell a worn piece, -1 for what is not open.
    expectMarks({{"strengthen", buttonAround(stage::find("@J_SHENGJI")), {.id = 0}},
                 {"sell", buttonAround(stage::find("@J_CHUSHOU")), {.id = 99}},
                 {"gems", buttonAround(stage::find("@J_BAOSHI")), {.id = -1}}});
    picture("backpack-equip-actions");
    game().tap(Point{900, 20});

    const int key = spareEquipKey();
    act(key, "@J_SHENGJI");
    using Tag = CIntensifyEquip::Tag;
    const EQUIPDATA& piece = *getEquipDataFromPackage(key);
    tavik::expectTags(game().until("CIntensifyEquip"),
                      {{{Tag::kHomeTag}, "CCButton"},
                       {{Tag::kStrengthenTag}, "CCButton"},
                       {{Tag::kNatureTag, Tag::kBeforeLevelTag}, std::to_string(piece.level)},
                       {{Tag::kNatureTag, Tag::kBeforeValueTag}, std::to_string(piece.mainValue)},
                       {{Tag::kCoinsTag}, "Node"}});
    // No level has been chosen on the slider yet, so the button asks for one.
    game().tap("@J_QIANHUA_");
    EXPECT_TRUE(game().sees("@J_QHDDDTXZQHDJ"));
    // Moving the slider's knob from x 340 to 373 picks level 10, as the check below shows.
    game().drag({340, 220}, {373, 220});
    picture("backpack-strengthen");
    game().tap("@J_QIANHUA_");
    EXPECT_EQ(getEquipDataFromPackage(key)->level, 10);
    EXPECT_TRUE(game().sees(std::to_string(server().number("/coins"))));

    // Refused, since the server knows of fewer coins: what the screen took comes back.
    const std::uint32_t coins = player().coins;
    // The client still believes it has its coins and takes the price at once, so the refusal has
    // to come from the server.
    server().patch(R"({"coins": 1})");
    game().drag({373, 220}, {400, 220});
    game().tap("@J_QIANHUA_");
    EXPECT_TRUE(game().sees("@J_ZBQIANGHUASB"));
    EXPECT_EQ(player().coins, coins);
    // Gives the server its coins back, or the sale below could not end at coins + price.
    server().patch(strFormat(R"({"coins": %d})", coins));

    game().tap("ui/home.png");
    showTab("@J_ZHUANGBEI");
    // Read after the strengthening and before the sale, which takes the record away.
    const std::uint32_t price = getEquipDataFromPackage(key)->price;
    act(key, "@J_CHUSHOU");
    game().wait(2);
    picture("backpack-sell-piece");
    game().tap("@P_QUEDING");
    EXPECT_TRUE(game().sees(std::to_string(coins + price)));
    expectCounter("/equipment");

    showTab("@J_JINENG");
    act(2019, "@J_CHUSHOU");
    server().takeRequests();
    game().tap("@P_QUEDING");
    // 07E3 is key 2019, the last slot of the first page.
    EXPECT_EQ(server().takeRequests().at(0), hexBytes("04B2 07E3 0000"));
    expectAgreement();
}

TEST_F(Backpack, AWeaponIsPickedStrengthenedTakenOffAndSold) {
    constexpr Point kWeaponSlot{566, 515};
    enterTown();
    openFunction(game(), TownId::Lineup);
    game().tap(kWeaponSlot);
    picture("backpack-worn-piece");
    game().tap("@J_GENGHUANG");
    // This is the second place in the picker. It holds piece 3003, so a picker's places do not
    // follow the keys as the backpack's own tabs do.
    game().tap(Point{322, 489});
    server().takeRequests();
    game().tap("@P_QUEDING");
    // The request carries 3003 (0BBB) as the new weapon, followed by 3001 and 3002.
    EXPECT_EQ(server().takeRequests().at(0), hexBytes("0579 02 00FF 00FF 0BBB 0BB9 0BBA"));
    // The piece that was replaced must be free again, with no owner.
    EXPECT_EQ(getEquipDataFromPackage(3000)->ownerKey, 0);

    game().tap(kWeaponSlot);
    game().tap("@J_QIANHUA_");
    game().drag({340, 220}, {373, 220});
    game().tap("@J_QIANHUA_");
    EXPECT_EQ(server().number("/equipment/3003/level"), 10);
    game().tap("ui/home.png");

    game().tap(kWeaponSlot);
    // The weapon has to come off first, since a worn piece is not sold.
    game().tap("@J_XIEXIA");
    EXPECT_EQ(server().number("/places/1/equipment/0"), 0);
    game().tap("ui/home.png");
    openFunction(game(), TownId::Backpack);
    showTab("@J_ZHUANGBEI");
    act(3003, "@J_CHUSHOU");
    game().tap("@P_QUEDING");
    EXPECT_FALSE(server().has("/equipment/3003"));
    expectAgreement();
}

TEST_F(Backpack, APieceAtTwiceThePlayersLevelGoesNoFurther) {
    open("@J_ZHUANGBEI", [&] { server().patch(R"({"equipment": {"3000": {"level": 80}}})"); });
    act(3000, "@J_SHENGJI");
    server().takeRequests();
    // Neither the slider nor the button may lead past the limit.
    game().drag({620, 220}, {340, 220});
    game().tap("@J_QIANHUA_");
    // Two figures on the page read 80, so no higher level is on offer.
    EXPECT_EQ(stage::findAll("80").size(), 2u);
    EXPECT_TRUE(server().takeRequests().empty());
}

TEST_F(Backpack, AYoungPlayerIsToldWhenTheActionsOpen) {
    open("@J_KAPAI", [&] { server().patch(R"({"level": 10})"); });
    // Key 6000 is the leading role's card, for which the advance action is left out altogether.
    openActions(6000);
    EXPECT_FALSE(game().sees("@J_ADVANCE")) << "the leading role cannot advance";
    game().tap(Point{900, 20});

    server().takeRequests();
    act(6001, "@J_SHENGPING");
    EXPECT_TRUE(game().sees("Opens at level 11"));
    game().tap(Point{900, 20});
    showTab("@J_DAOJU");
    // At level 10 each of these is still closed. The goods are reached by id, because their keys
    // depend on the account.
    for (const auto& [goodsId, refusal] : {std::pair{3801, "Opens at level 12"}, {3107, "Opens at level 14"}}) {
        act(common_getIdxByGoodsID(goodsId), "@J_SHIYONG");
        EXPECT_TRUE(game().sees(refusal));
        game().tap(Point{900, 20});
    }
    // Covers the card and both goods at once: each refusal is the client's own and the server
    // hears nothing.
    EXPECT_TRUE(server().takeRequests().empty());
}

TEST_F(Backpack, AStackIsSoldInParts) {
    open("@J_DAOJU", [&] { setCount("goods", 1000, 3); });
    act(1000, "@J_CHUSHOU");
    // The count starts at 1 and cannot fall below it, so minus leaves 1 and plus makes it 2.
    game().tap("ui/jianhao.png");
    game().tap("ui/plusGreen.png");
    picture("backpack-sell-stack");
    {
        // The sale's frame finds its close button and its two figures by their tags.
        const Node* close = stage::find("ui/closeTips1.png", stage::find("CItemSell"))->getParent();
        EXPECT_EQ(close->getTag(), CItemSell::kCloseTag);
        const Node* frame = close->getParent();
        const Label* count = frame->getChildByTag<Label>(CItemSell::kCountTag);
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->getString(), "2");
        EXPECT_TRUE(frame->getChildByTag<Label>(CItemSell::kTotalTag));
    }
    server().takeRequests();
    game().tap("@P_QUEDING");
    // Key 1000 is 03E8, and 0002 is the count; one of the three is left.
    EXPECT_EQ(server().takeRequests().at(0), hexBytes("08FC 03E8 0002"));
    EXPECT_TRUE(stage::find("1", stage::find("CBackPackGoodsInfo")));

    act(1000, "@J_CHUSHOU");
    // One is left and the count already stands at 1, so minus changes nothing and the sale takes
    // the whole stack.
    game().tap("ui/jianhao.png");
    game().tap("@P_QUEDING");
    // With its stack gone, the page about it must close as well.
    EXPECT_FALSE(game().sees("CBackPackGoodsInfo"));
    expectCounter("/goods");
    expectAgreement();
}

TEST_F(Backpack, FragmentsAreSoldFromTheirStack) {
    open("@P_PZ_SP", [&] { setCount("fragments", kCofferPlank, 5); });
    const int key = fragmentKey(kCofferPlank);
    act(key, "@J_CHUSHOU");
    // One step up from the starting 1 makes 2, so 3 of the 5 remain.
    game().tap("ui/plusGreen.png");
    server().takeRequests();
    game().tap("@P_QUEDING");
    // The key was given out by the server, so it is formatted into the expected bytes as four hex
    // digits.
    EXPECT_EQ(server().takeRequests().at(0), hexBytes(strFormat("0CE5 %04X 0002", key)));
    EXPECT_EQ(server().number(strFormat("/fragments/%d/count", key)), 3);
    EXPECT_EQ(CUser::Get()->getDebrisPackMap().find(key)->count, 3U);
    expectAgreement();
}

TEST_F(Backpack, GoodsAreUsedOrRefusedWithAReason) {
    open("@J_DAOJU", [&] {
        // One use is left. The feast pot below takes it, which is why the same pot is the first to
        // be refused in the loop.
        server().patch(R"({"stamina": 119, "staminaUsesLeft": 1})");
        // With a single pouch its use empties the stack, and the counter has to follow.
        setCount("goods", kCoinPouch, 1);
    });
    act(common_getIdxByGoodsID(kFeastPot), "@J_SHIYONG");
    EXPECT_EQ(player().stamina, server().number("/stamina"));
    for (const auto& [goodsId, refusal] : {std::pair{kFeastPot, "@J_VIPWUFASHIYONG2"},
                                           {3701, "@D_GOOSD_NOUSETILI"},
                                           {3712, "@LD_JINLISHANGXIAN"},
                                           {1000, "@J_WUFASHIYONG"}}) {
        act(common_getIdxByGoodsID(goodsId), "@J_SHIYONG");
        EXPECT_TRUE(game().sees(refusal)) << goodsId;
    }

    act(common_getIdxByGoodsID(kCoinPouch), "@J_SHIYONG");
    game().wait(3);
    // The gained coins have tips of their own, which the tap in the corner closes before the popup
    // is confirmed.
    game().tap("ui/coin.png");
    EXPECT_TRUE(game().sees("@JB0"));
    game().tap(Point{20, 20});
    game().tap("@P_QUEDING");
    game().untilGone("CGiftBag");
    expectCounter("/goods");
    expectAgreement();
}

TEST_F(Backpack, FragmentsMakeACofferThatIsOpenedFromItsTips) {
    open("@P_PZ_SP", [&] {
        // 23 planks are enough for one coffer but not for a second, as the last attempt of this
        // test shows.
        setCount("fragments", kCofferPlank, 23);
        // Coffers already held would join the new one, and using it would then not empty the
        // stack.
        setCount("goods", kRoyalCoffer, 0);
    });
    act(fragmentKey(kCofferPlank), "@LK_HECHENG");
    game().wait(0.5f);
    // The gained coffer's icon in the popup; tapping it opens its tips.
    game().tap(Point{476, 368});
    picture("backpack-goods-tips");
    // Taken while the coffer is held, so that using the one coffer must lower the number of stacks
    // by 1.
    const int stacks = player().goodsCount;
    game().tap("@J_SHIYONG");
    EXPECT_EQ(player().goodsCount, stacks - 1);
    // The tips still show a coffer that is gone, and using it again must be refused.
    game().tap("@J_SHIYONG");
    EXPECT_TRUE(game().sees("@GOODSSLBZ"));
    game().tap(Point{20, 20});

    game().wait(3);
    // The same spot now shows what the coffer gave, a piece of equipment.
    game().tap(Point{476, 368});
    EXPECT_FALSE(game().sees("CGiftBag"));
    picture("backpack-gained-piece");
    game().tap("ui/closeTips1.png");
    game().tap("@P_QUEDING");
    game().untilGone("CGiftBag");

    act(fragmentKey(kCofferPlank), "@LK_HECHENG");
    // Too few planks are left, so nothing is gained and no popup opens.
    EXPECT_FALSE(game().sees("CGiftBag"));
    expectAgreement();
}

TEST_F(Backpack, GainedGoodsFillTheirEmptySlot) {
    constexpr int kVipGift = 3600;
    // Removing 3701 leaves a gap in the client's pack, which the gift has to fill again.
    open("@J_DAOJU", [&] { setCount("goods", 3701, 0); });
    act(common_getIdxByGoodsID(kVipGift), "@J_SHIYONG");
    game().wait(0.5f);
    picture("backpack-gains");
    game().tap("@P_QUEDING");
    game().untilGone("CGiftBag");
    expectCounter("/goods");
    // The key is looked up after the gain, and the slot is tapped to prove that the goods can be
    // reached there.
    tapSlot(common_getIdxByGoodsID(3701));
    EXPECT_TRUE(game().sees("Noodles"));
}

TEST_F(Backpack, TheGainsPopupStaysModalPastALineWithoutAnIcon) {
    // Announces the missing icon before anything tries to load it.
    expectMissing("icon/none.png");
    open("@J_KAPAI");
    // Lines are queued first and shown together by replaceGiftBag(). The broken one goes in front,
    // so the good line behind it shows whether building the popup went on.
    CGiftBag::giftBagPush({.kind = ItemKind::Goods, .iconFile = "icon/none.png"});
    CGiftBag::giftBagPush({.kind = ItemKind::Equip, .iconFile = "icon/equip/1301.png", .itemId = 1301, .key = kNoKey});
    scene().replaceGiftBag();
    game().wait(0.5f);
    // This tap must not get through or close the popup, since the piece's icon has to be there for
    // the next one.
    game().tap(Point{890, 603});
    game().tap("icon/equip/1301.png");
    EXPECT_TRUE(game().sees("CTipsInfoManage"));
    EXPECT_FALSE(game().sees("@J_QIANHUA_")) << "a piece that was not stored is only on show";
    picture("backpack-offered-piece");

    showItemTips(ItemKind::Skill, 2002, nullptr, 0);
    picture("backpack-offered-skill");
}

// A set's bonuses keep their size and wrap in their box, however many there are.
TEST_F(Backpack, ASetsBonusesWrapInTheirBox) {
    open("@J_KAPAI");
    // The reference is kept because the table written below is made for this piece's own set.
    const EQUIPDATA& piece = *getEquipDataFromPackage(spareEquipKey());
    const TemporaryFolder pack;
    // A table with a single set: one bonus for two pieces and five for three, more than fit on one
    // line.
    pack.write(std::string(CEmboitementXml::kFile),
               strFormat(R"(<sets><equipment id="%d" name="Long"><addition attribute="2003" pieces="2" value="12"/>)"
                         R"(<addition attribute="2001" pieces="3" value="12"/><addition attribute="2002" pieces="3")"
                         R"( value="12"/><addition attribute="2003" pieces="3" value="12"/><addition attribute="1008")"
                         R"( pieces="3" value="400"/><addition attribute="1002" pieces="3" value="400"/></equipment>)"
                         R"(</sets>)",
                         piece.setId));
    // The temporary folder is listed ahead of the built pack, so its table is the one found, while
    // the pictures still come from the pack.
    assets::setFolders({pack.path(), assets::builtPackFolder()});
    ASSERT_TRUE(CEmboitementXml::Get()->Load(std::string(CEmboitementXml::kFile)));
    showItemTips(ItemKind::Equip, piece.equipId, nullptr, 0);
    const Node* page = game().until("CAttribute");
    const std::vector<std::string> bonuses = setBonusTexts(piece.setId, SetLines::One);
    ASSERT_FALSE(bonuses.empty());
    for (const std::string& words : bonuses) {
        const auto* bonus = dynamic_cast<const Label*>(stage::find(words, const_cast<Node*>(page)));
        ASSERT_TRUE(bonus) << words;
        EXPECT_EQ(bonus->getStyle().size, 22) << words;
        EXPECT_EQ(bonus->getStyle().box, Size(350, 80)) << words;
        EXPECT_LE(bonus->getTextSize().width, 350) << words;
    }
    // The last bonus text is that of three pieces. At size 22 a height over 30 means that it has
    // wrapped.
    EXPECT_GT(dynamic_cast<const Label*>(stage::find(bonuses.back(), const_cast<Node*>(page)))->getTextSize().height,
              30)
        << "three pieces give six bonuses, on two lines";
    // The page's rules part its blocks: no text may lie across one.
    const std::vector<Node*> rules = stage::findAll("ui/line.png", const_cast<Node*>(page));
    // With no rules found the loop below would pass without checking anything.
    ASSERT_GE(rules.size(), 3U);
    for (const Node* words : stage::findAll("Label", const_cast<Node*>(page))) {
        const Rect drawn = drawnText(dynamic_cast<const Label&>(*words));
        for (const Node* rule : rules) {
            EXPECT_TRUE(drawn.intersection(rule->worldBox()).empty())
                << words->describe() << " crosses the rule at y " << rule->worldBox().centre().y;
        }
    }
    picture("backpack-set-bonuses");
}

// A long name keeps its size on one line, on its panel and above the icon.
TEST_F(Backpack, ALongNameOnTheSalePopupStaysAboveTheIcon) {
    open("@J_ZHUANGBEI");
    const int key = spareEquipKey();
    // A reference into the client's own pack, so the new name reaches the popup opened next. The
    // server never learns of it.
    EQUIPDATA& piece =
        *CUser::Get()->GetEquipPackMap().findIf([key](const EQUIPDATA& held) { return held.key == key; });
    piece.name = "Icepick of the Frozen North";
    scene().sellGoodsFromBackpack(BackpackTab::Equipment, key);
    const auto& name = dynamic_cast<const Label&>(*game().until("Icepick of the Frozen North"));
    game().wait(0.5f);
    EXPECT_EQ(name.getStyle().size, 20);
    const Rect drawn = drawnText(name);
    const Rect panel = stage::find("ui/promptBoxBg1.png")->worldBox();
    // The overlap equals the text's own box exactly when the text lies wholly on the panel.
    EXPECT_EQ(drawn.intersection(panel), drawn) << "on its panel";
    // y grows upwards, so the text's bottom has to be higher than the icon's top.
    EXPECT_GT(drawn.bottom(), stage::find(piece.iconFile)->worldBox().top()) << "above the icon";
    picture("backpack-sale-long-name");
}

TEST_F(Backpack, APickerUncoversItsOpenerEvenIfThatGoesFirst) {
    open("@J_KAPAI");
    for (const bool openerGoes : {false, true}) {
        Node* opener = place(&scene(), plainLayer());
        // Watches the opener without keeping it alive, and turns empty once the opener is
        // destroyed.
        const Weak<Node> watched = opener;
        scene().replaceBackpack(BackpackTab::Equipment, opener, BackpackMode::Weapon);
        // The picker hides the screen that opened it and is responsible for showing it again.
        EXPECT_FALSE(opener->isVisible());
        tavik::expectTags(game().until("CBackShow"), {{{CBackShow::kConfirmTag}, "CCButton"}});
        tapSlot(3001);
        picture("backpack-picker");
        // The second tap takes the choice back, so confirming below has nothing to send.
        tapSlot(3001);
        if (openerGoes) {
            // The opener goes while the picker still has to uncover it, so the picker must notice
            // that it is gone.
            opener->removeFromParent();
        }
        server().takeRequests();
        game().tap("@P_QUEDING");
        EXPECT_TRUE(server().takeRequests().empty());
        EXPECT_EQ(scene().getBackpackManage(), nullptr);
        // The opener is either destroyed or visible again; it must not be left hidden.
        EXPECT_TRUE(openerGoes ? !watched : watched->isVisible());
    }
}

TEST_F(Backpack, TheSaleCheckListScrollsAndLeadsHome) {
    enterTown();
    // Clears the town's screens so that the check list stands alone and the way home has to bring
    // the town back.
    scene().clearScreens();
    scene().addChild(createNode<CTipsForSellLayer>());
    // The list is scrolled before its rows are looked for, so they have to be there after the
    // move.
    game().drag({400, 280}, {400, 490});
    game().until("num = *");
    picture("backpack-sale-check");
    tavik::expectTags(stage::find("CTipsForSellLayer"),
                      {{{100}, "CCButton"}, {{100, CCButton::kTitleTag}, text("P_QUXIAO")}, {{101}, "CCButton"}});
    game().tap("@P_QUXIAO");
    awaitTown(game());
}

}  // namespace
}  // namespace tavik
