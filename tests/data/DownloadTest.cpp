/*
 * Feeds server replies, written as hex literals, to a connected game and checks which request each
 * one draws and what it leaves in the packs, the player and the formation. downloadPacks() logs in
 * and fills the packs, then endDownload() runs the user's update calls; tests that look at names,
 * helpers or card states need both, in that order. The game and the test share these packs, so
 * within a test a reply builds on the ones before it.
 */
#include <gmock/gmock.h>

#include "core/Game.h"
#include "data/Backpacks.h"
#include "data/CardManager.h"
#include "data/PlayerReplies.h"
#include "net/Connecter.h"

namespace tavik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Role 0x15 = 21 comes first, then the name in a field of 20 bytes, the areas 1001, 1002 and 2002,
// and near the end guide state 0x52 and user 0x2A = 42.
const std::string kLogin = "03EF 15 'Mei'20 000003E9 000003EA 000007D2 000007D3 00 52 0000002A 'pay'33";
// Level 0x0C = 12 is followed by wide numbers, of which the third is coins and the fourth premium.
// The values differ so that two swapped fields would show.
const std::string kUpdate =
    "076F 000C 00000001 00000002 00000003 00000004 00000005 78 0006 07 0A 08 09 02 0200 32 0000000B 0000000C 0000000D"
    "0B 00 01 02 03 00";

class Download : public PlayerReplies {
protected:
    /// A place with skill 2000, equipment 3000 and a life of 70000.
    static std::string place(const std::string& numberAndCardKey, const std::string& lastHelper = "0000") {
        // The 0BB8 in two bytes is the equipment key 3000; the later 00000BB8 in four bytes is the
        // place's power, also 3000, which the tests add up.
        return numberAndCardKey + " 03E9 00 07D0 00FF 0BB8 00FF 00FF 00000064 00000032 00011170 03E8 0001 0000" +
               "'1001'20 00000BB8 0000 0000 0000 " + lastHelper + " ";
    }

    // The login has to come first, because records that arrive during the download are left
    // without names. Card 6001 names 6000 as the card it helps, while 6002 names 0x17D3 = 6099,
    // which no page brings.
    void downloadPacks() {
        answerTo(kLogin);
        answerTo("03F1 07D0" + cut + "0000 01");
        answerTo("03F2 0BB8" + sword + "0000 01");
        answerTo("03F3 03E8 0001 00000019 00000002  0000 01");
        answerTo("03FF 0FA1 0FA1 00000000 00000003  0000 01");
        answerTo("0401 0001" + cut + "0000 01");
        answerTo("03F4 1770" + fox() + "1771" + fox("0002", "1770") + "1772" + fox("0003", "17D3") + "0000 01");
        answerTo("0CE4 1B5D 1F41 00000000 00000004  1B5E 1F42 00000000 00000001  0000 01");
    }

    // The update calls add names and icons from the tables and link helpers to their cards, so
    // this belongs after downloadPacks().
    void endDownload() {
        answerTo("03F5");
        user.updateCards();
        user.recodeHelperIdx();
        user.updateEquip();
        user.updateSkill();
        user.updateItem();
        user.updateSoul();
        user.updataDebris();
        user.updateBaseSkill();
    }

    // The key must be in the pack, as the result is dereferenced unchecked.
    static CardStatus statusOf(int key) { return getCardDataFromPackage(key)->status; }
};

// A list page closes with key 0000 and one byte: 00 makes the game ask for the same list again, 01
// moves it on. So 03F1 0000 00 draws 03F1, and 03F1 0000 01 draws 03F2.
TEST_F(Download, EachReplyAsksForTheNextPageOrPart) {
    const std::pair<std::string, const char*> chain[] = {
        {kLogin, "0A28"},
        {"0A29 02 0001 0003 00 0000003C 02", "06A8"},
        {"06A9", "03F1"},
        {"03F1 0000 00", "03F1"},
        {"03F1 0000 01", "03F2"},
        {"03F2 0000 01", "03F3"},
        {"03F3 0000 01", "03FF"},
        {"03FF 0000 00", "03FF"},
        {"03FF 0000 01", "0400"},
        {"0400 0000 01", "0401"},
        {"0401 0000 01", "03F4"},
        {"03F4 0000 01", "03F0"},
        {"03F0 00", "0A8C 00"},
        {"0A8D", "0A8E 00"},
        {"0A8F", "076E"},
        {kUpdate, "0CE4"},
        {"0CE4 0000 00", "0CE4"},
        {"0CE4 0000 01", "03F5"},
        {"03F5", ""},
    };
    for (const auto& [reply, request] : chain) {
        // ASSERT stops at the first wrong request, since the later rows rely on the state left by
        // the earlier ones.
        ASSERT_EQ(answerTo(reply), hexBytes(request)) << reply;
    }
    EXPECT_FALSE(CGame::Get()->GetConnecter()->GetLoginFlag());
    EXPECT_EQ(std::tuple(user.GetTree().chargesNeeded, user.GetTree().chargePermit), std::tuple(3, 2));
    // The reply gave 0x3C = 60 seconds; the tolerance allows for time passing before the check.
    EXPECT_NEAR(scene().getTreeTime(), 60, 1);

    const auto& me = player();
    EXPECT_EQ(std::tuple(me.roleId, me.name, me.openedArea, me.nextArea, me.eliteArea, me.guideState, me.userId),
              std::tuple(21, "Mei", 1001U, 1002U, 2002U, GuideState::FriendsDone, 42U));
    EXPECT_EQ(std::tuple(me.level, me.coins, me.premium, me.stamina, me.energy, me.staminaUsesLeft, me.energyUsesLeft),
              std::tuple(12, 3U, 4U, 120, 10, 8, 9));
    EXPECT_EQ(std::tuple(me.vipGiftsClaimed, me.prestige, me.prestigeHistory, user.getPlayerMsg().friends),
              std::tuple(512, 12, 13, 3));
}

TEST_F(Download, AnAccountWithoutARoleStopsTheChain) {
    EXPECT_THAT(answerTo("03EF 00"), IsEmpty());
}

TEST_F(Download, ARefusedNameIsSaidSo) {
    EXPECT_THAT(answerTo("03ED 00"), IsEmpty());
    EXPECT_TRUE(shown("taken"));
}

// No login precedes these replies, so most of the links checked in the chain above are absent.
TEST_F(Download, AfterwardsOnlyCollectionsAskForMorePagesAndOnlyBackpacksLeadOn) {
    const std::pair<const char*, const char*> cases[] = {
        {"03F1 0000 00", ""}, {"03F3 0000 01", "03FF"}, {"03FF 0000 00", "03FF"},
        {"03FF 0000 01", ""}, {"0CE4 0000 01", ""},     {"03F0 00", ""},
    };
    for (const auto& [reply, request] : cases) {
        EXPECT_EQ(answerTo(reply), hexBytes(request)) << reply;
    }
}

TEST_F(Download, RecordsAreCompletedOnceTheTablesAreLoaded) {
    downloadPacks();
    // These references are read again after endDownload(), so the update must fill the records in
    // place.
    const auto& card = *getCardDataFromPackage(6000);
    const auto& equip = *getEquipDataFromPackage(3000);
    EXPECT_EQ(card.name, "");
    EXPECT_EQ(std::tuple(card.level, card.hp, card.maxPotential, card.attack, card.defence, card.stage),
              std::tuple(9, 70000U, 7, 100U, 50U, 1));
    EXPECT_THAT(card.attributes, ElementsAre(CARDSECONDATTRIBUTE{AttributeKind::Critical, 15}));
    EXPECT_EQ(std::tuple(equip.mainValue, equip.price, equip.stage, equip.setId), std::tuple(20, 500U, 1, 5));
    // The two fragments are 7005 and 7006; soul 4001 is not counted among them.
    EXPECT_EQ(std::tuple(player().cardCount, player().goodsCount, player().fragmentCount), std::tuple(3, 1, 2));

    endDownload();
    EXPECT_EQ(std::tuple(card.iconFile, card.pictureName, card.allotIds, card.maxQuality, card.maxLevel),
              std::tuple("icon/card/f.png", "fox.png", "1001,1002", 4, 0));
    EXPECT_EQ(equip.iconFile, "icon/equip/s.png");
    EXPECT_EQ(getSkillDataFromPackage(SkillPack::Base, 1)->baseValue, 100);
    EXPECT_EQ(getGoodsDataById(1)->effectValue, 120);
    EXPECT_EQ(getItemDataFromPackage(ItemPack::Souls, 4001)->iconFile, "icon/card/f.png");
    EXPECT_EQ(user.getDebrisPackMap().find(7005)->iconFile, "icon/skill/c.png");
    EXPECT_EQ(user.getDebrisPackMap().find(7006)->iconFile, "");
    // The link shows on both sides: 6000 lists 6001, and 6001 becomes a helper. Card 6002 stays
    // idle because its card 6099 is not in the pack.
    EXPECT_THAT(card.helperKeys, ElementsAre(6001));
    EXPECT_EQ(std::tuple(statusOf(6000), statusOf(6001), statusOf(6002)),
              std::tuple(CardStatus::IdleWithHelpers, CardStatus::Helper, CardStatus::Idle));
    EXPECT_THAT(messageBoxes(), IsEmpty());
}

TEST_F(Download, APackFetchedAgainKeepsItsNamesAndItsCount) {
    downloadPacks();
    endDownload();
    const auto* peaches = getGoodsDataById(1);
    // Stack 1000 returns with 7 instead of 2, and key 1001 brings the unknown id 99. The count
    // becomes 2: a known key is not counted twice, and an item without a table entry still counts.
    answerTo("03F3 03E8 0001 00000019 00000007  03E9 0063 00000000 00000001  0000 01");
    answerTo("03FF 0FA1 0FA1 00000000 00000003  0000 01");
    EXPECT_EQ(std::tuple(peaches->name, peaches->count, player().goodsCount), std::tuple("Peach", 7U, 2));
    EXPECT_EQ(getItemDataFromPackage(ItemPack::Souls, 4001)->name, "Soul");
    EXPECT_THAT(messageBoxes(), ElementsAre("propsmap error!: propsmap-string.xml no id 99"));
}

TEST_F(Download, APageWithoutAnEndKeepsItsWholeRecordsOnly) {
    // The second card breaks off after its level, and the equipment below breaks off inside its
    // bonus list.
    answerTo("03F4 1770" + fox() + "1771 03E9 0009");
    answerTo("03F2 0BB8 03EA 0002 0014 0015 000001F4 01 0005 07D1 000A 07D1");
    EXPECT_EQ(std::pair(player().cardCount, player().equipCount), std::pair(1, 0));
    // Outside the download a card is complete at once: 35 levels at stage 1, and 854 to leave level 10.
    const auto& card = *getCardDataFromPackage(6000);
    EXPECT_EQ(std::pair(card.maxLevel, card.nextExp), std::pair(35, 854));
    EXPECT_THAT(messageBoxes(), IsEmpty());
}

TEST_F(Download, EachFormationReplyMarksWhatIsInUseAfresh) {
    downloadPacks();
    endDownload();
    answerTo("03F0" + place("02 1770", "1771") + place("06 1772") + "00");
    EXPECT_EQ(std::pair(statusOf(6000), statusOf(6002)),
              std::pair(CardStatus::InLineupWithHelpers, CardStatus::InLineup));
    EXPECT_EQ(std::tuple(player().totalPower, getProByType(6000, Stat::Life), activateAllot(6000)),
              std::tuple(6000U, 70000U, "1001"));

    // Neither place 07 nor the place 01 behind it takes effect, so card 6000 leaves the lineup and
    // one fighter remains.
    answerTo("03F0" + place("06 1772") + place("07 1770") + place("01 1770") + "00");
    EXPECT_EQ(statusOf(6000), CardStatus::IdleWithHelpers);
    EXPECT_EQ(CCardManager::Get()->GetFightNumber(), 1);
    EXPECT_EQ(user.GetFormation(6)->attributes.size(), 1U);
    // Both places of the first reply carried equipment 3000; now it belongs to the card in place
    // 6.
    EXPECT_EQ(getEquipDataFromPackage(3000)->ownerKey, 6002);

    answerTo("03F0 00");
    EXPECT_EQ(std::tuple(statusOf(6002), player().totalPower, user.GetSkillPackMap().find(2000)->ownerKey),
              std::tuple(CardStatus::Idle, 0U, 0));
}

TEST_F(Download, APlaceNamedTwiceInOneReplyGathersThePairsOfBoth) {
    downloadPacks();
    endDownload();
    // The later card wins the place, but the pairs and the power of both entries add up: 3000 +
    // 3000 = 6000.
    answerTo("03F0" + place("06 1772") + place("06 1770", "1771") + "00");
    const FORMATION_PLAYER& twice = *user.GetFormation(6);
    EXPECT_EQ(twice.attributes.size(), 2U);
    EXPECT_EQ(twice.cardKey, 6000);
    EXPECT_EQ(player().totalPower, 6000U);

    answerTo("03F0" + place("06 1772") + "00");
    EXPECT_EQ(user.GetFormation(6)->attributes.size(), 1U) << "a new reply starts the place afresh";
}

TEST_F(Download, AChangedCardIsAskedAboutOnlyIfOthersDependOnIt) {
    downloadPacks();
    endDownload();
    answerTo("03F0" + place("01 1772") + "00");
    // An idle card draws nothing, a helper asks about the card it helps (0x1770 = 6000), a card in
    // the lineup asks for the formation, and an unknown key is ignored.
    for (const auto& [key, request] : {std::pair{6000, ""}, {6001, "0465 1770 0000"}, {6002, "03F0"}, {6050, ""}}) {
        requestCardInfoUpdata(key);
        EXPECT_EQ(sent(), hexBytes(request)) << key;
    }
}

}  // namespace
}  // namespace tavik
