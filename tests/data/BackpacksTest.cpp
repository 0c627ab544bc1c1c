/*
 * Exercises the player's packs for cards, skills, equipment, goods and fragments, each a map from
 * slot key to item with a count kept beside it in the player data. Adding, using up and removing
 * must change slot and count together. Cards are also linked to other entries, to helpers by key
 * in both directions and to a base skill by owner, so removing one has to repair the others.
 * Errors appear as message boxes, which the tests compare.
 */
#include "data/Backpacks.h"

#include <gmock/gmock.h>

#include "data/CardManager.h"
#include "data/TinyWorld.h"

namespace tavik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Backpacks : public testing::Test {
protected:
    Backpacks() {
        loadTinyWorld();
        CUser::Get()->initAllBackpack();
    }

    // Stores the card without its base skill and returns the stored entry, not a copy. Tests hold
    // several of these references while they add or remove other cards, so entries must keep their
    // address.
    static CARDDATA& addCard(int key, const CARDDATA& card = {}) {
        inputDataToCardPackage(card, key, false);
        return *getCardDataFromPackage(key);
    }
};

TEST_F(Backpacks, AnOccupiedSlotRefusesASingleItemAndKeepsTheCount) {
    // The second round meets occupied slots: the items of level 1 stay, the counts stay 1 and each
    // pack complains once.
    for (const int level : {1, 2}) {
        inputDataToSkillPackage({.level = level}, 2000);
        inputDataToEquipPackage({.level = level}, 3000);
        inputDataToCardPackage({.level = level}, 6000, false);
    }
    EXPECT_THAT(messageBoxes(), ElementsAre("skill package error!: There is a skill in package where key = 2000",
                                            "equip package error!: There is a equip in package where key = 3000",
                                            "card package error!: There is a card in package where key = 6000"));
    EXPECT_EQ(getCardDataFromPackage(6000)->level, 1);
    EXPECT_EQ(std::tuple(player().skillCount, player().equipCount, player().cardCount), std::tuple(1, 1, 1));
}

TEST_F(Backpacks, StacksGrowInTheirSlotAndFreeItWhenUsedUp) {
    inputDataToArticlePackage({.goodsId = 1, .count = 2}, 1000);
    // The slot decides, not the goods id: 3 are added to the stack of goods 1, which makes 5.
    // Taking 3 away below leaves 2.
    inputDataToArticlePackage({.goodsId = 9, .count = 3}, 1000);
    inputDataToDebrisPackage({.count = 4}, 7099);
    // Key 7150 adds nothing to the number of fragments, which stays 1.
    inputDataToDebrisPackage({.count = 4}, 7150);
    EXPECT_EQ(std::pair(player().goodsCount, player().fragmentCount), std::pair(1, 1));

    deProps(1000, -3);
    EXPECT_EQ(getGoodsDataById(1)->count, 2U);
    deProps(1000, -2);
    // The slot is already free here, so a second use must not lower the number of stacks again.
    // Taking 9 of 4 fragments likewise just empties the slot.
    deProps(1000, -2);
    deductDebris(7099, -9);
    EXPECT_EQ(common_getIdxByGoodsID(1), kGoodsNotHeld);
    EXPECT_EQ(std::pair(player().goodsCount, player().fragmentCount), std::pair(0, 0));
}

TEST_F(Backpacks, UsingGoodsByIdTakesFromTheFirstStackOnly) {
    inputDataToArticlePackage({.goodsId = 2010, .count = 9}, 1010);
    inputDataToArticlePackage({.goodsId = 2010, .count = 4}, 1003);
    // The lower key comes first, whatever the order of adding, and only that stack is read: 4, not
    // 13.
    EXPECT_EQ(getSaverNum(), 4);
    // Asking for 6 uses up the stack of 4 and frees its slot. The missing 2 are not taken from the
    // other stack, which still holds 9.
    upDataGoodsById(2010, 6);
    EXPECT_EQ(getSaverNum(), 9);
    EXPECT_EQ(player().goodsCount, 1);
}

TEST_F(Backpacks, ANewCardBringsItsBaseSkillAndTakesItAlongWhenItGoes) {
    // Helper 6050 is never added, so removing the card also has to cope with a key that leads
    // nowhere.
    inputDataToCardPackage({.baseSkillKey = 77, .helperKeys = {6001, 6050}, .innateSkillId = 2001}, 6000, true);
    auto& helper = addCard(6001, {.status = CardStatus::Helper, .helperOf = 6000});
    const auto* skill = getSkillDataFromPackage(SkillPack::Base, 77);
    ASSERT_TRUE(skill);
    EXPECT_EQ(std::tuple(skill->name, skill->level, skill->exp, skill->ownerKey), std::tuple("Cut", 1, 70U, 6000));
    EXPECT_EQ(getFightNumberByIdx(6000), 15 * (50 + 100));
    EXPECT_EQ(getFightNumberByIdx(6001), 0);

    removeCardFromPackage(6000, true);
    EXPECT_FALSE(getSkillDataFromPackage(SkillPack::Base, 77));
    // The helper is released on its own side as well; otherwise it would point to a card that is
    // gone.
    EXPECT_EQ(std::pair(helper.status, helper.helperOf), std::pair(CardStatus::Idle, 0));
    EXPECT_EQ(std::pair(player().cardCount, player().skillCount), std::pair(1, 0));
    EXPECT_THAT(messageBoxes(), IsEmpty());
}

TEST_F(Backpacks, RemovingWhatIsNotThereChangesNoCount) {
    removeCardFromPackage(6000, true);
    // Key 5 lies outside the card keys and gets a different message from an empty slot. Missing
    // backpack skills and equipment are passed over in silence.
    removeCardFromPackage(5, true);
    removeSkillFromPackage(SkillPack::Backpack, 2000);
    removeSkillFromPackage(SkillPack::Base, 5);
    delEquipDataByIdx(3000);
    EXPECT_THAT(messageBoxes(),
                ElementsAre("card error!!: Card is inexistent witch index is 6000,can't remove again!!!",
                            "card error!!: Can't remove card witch index is 5",
                            "base-skill error!!: Can't remove base-skill witch index is 5"));
    EXPECT_EQ(std::tuple(player().skillCount, player().equipCount, player().cardCount), std::tuple(0, 0, 0));
}

TEST_F(Backpacks, ACardThatLosesItsLastHelperBecomesIdleUnlessItIsInTheLineUp) {
    auto& idle = addCard(6000, {.status = CardStatus::IdleWithHelpers, .helperKeys = {6001, 6002}});
    auto& placed = addCard(6010, {.status = CardStatus::InLineupWithHelpers, .helperKeys = {6002}});
    auto& helper = addCard(6001, {.status = CardStatus::Helper, .helperOf = 6000});
    // Card 6000 also lists this helper, but the helper itself names 6010 as its card.
    auto& moved = addCard(6002, {.status = CardStatus::Helper, .helperOf = 6010});

    relieveAssistByMainCardIdx(6000, 6001);
    EXPECT_EQ(std::pair(idle.status, helper.status), std::pair(CardStatus::IdleWithHelpers, CardStatus::Idle));
    // The first card loses its last helper and becomes idle, yet the helper keeps its link to
    // 6010, because it is released only by the card it names.
    relieveAssistByMainCardIdx(6000, 6002);
    EXPECT_EQ(std::pair(idle.status, moved.helperOf), std::pair(CardStatus::Idle, 6010));
    relieveAssistByMainCardIdx(6010, 6002);
    EXPECT_EQ(placed.status, CardStatus::InLineupWithHelpers);
}

TEST_F(Backpacks, AdvanceMaterialIsTheLowestFreeCopyOfTheSameStage) {
    addCard(6000, {.cardId = 7, .level = 1});
    // One copy for each reason to be left out: this one is placed, 6003 has another stage and 6000
    // is the card being advanced.
    addCard(6001, {.cardId = 7, .status = CardStatus::InLineup, .level = 2});
    addCard(6002, {.cardId = 7, .level = 5});
    addCard(6003, {.cardId = 7, .level = 1, .stage = 1});
    addCard(6005, {.cardId = 7, .status = CardStatus::IdleWithHelpers, .level = 3});
    addCard(6009, {.cardId = 7, .level = 3});
    CARDDATA best;
    EXPECT_EQ(getAlikeCardById(7, true, 0, 6000, best), 3);
    // 6005 and 6009 share the lowest level, 3, and the lower key wins. A card with helpers still
    // counts as free.
    EXPECT_EQ(std::tuple(best.cardId, best.level, best.key), std::tuple(7, 3, 6005));
    // With false, placed copies count too, which adds 6001.
    EXPECT_EQ(getAlikeCardById(7, false, 0, 6000, best), 4);

    inputDataToEquipPackage({.equipId = 7, .ownerKey = 6001, .level = 1}, 3000);
    inputDataToEquipPackage({.equipId = 7, .level = 4}, 3001);
    EQUIPDATA piece;
    EXPECT_EQ(getEquipById(7, true, 0, 0, piece), 1);
    EXPECT_EQ(piece.key, 3001);
}

TEST_F(Backpacks, AFullCardPackHasNoRoomEvenForNone) {
    player().cardCount = 97;
    // The limit is 100: 97 + 3 just fits and 97 + 4 does not.
    EXPECT_FALSE(CardListIsOverFlow(3));
    EXPECT_TRUE(CardListIsOverFlow(4));
    player().cardCount = 100;
    // A full pack reports overflow even when nothing is to be added, so callers cannot use 0 as a
    // harmless question.
    EXPECT_TRUE(CardListIsOverFlow(0));
}

TEST_F(Backpacks, CountsThePiecesOfOneSetThatAPlaceWears) {
    inputDataToEquipPackage({.setId = 5}, 3000);
    inputDataToEquipPackage({.setId = 7}, 3001);
    inputDataToEquipPackage({.setId = 5}, 3002);
    CCardManager::Get()->GetFormation(2)->equipKeys = {3000, 3001, 3002};
    // Pieces 3000 and 3002 belong to set 5, so the answer is 2.
    EXPECT_EQ(getCongenerEmboitementByFormationPlace(2, 5), 2);
    EXPECT_EQ(getCongenerEmboitementByFormationPlace(1, 5), 0);
    // Set 0 and a place outside the line-up give 1, not 0, so 1 does not prove that a piece is
    // worn.
    EXPECT_EQ(getCongenerEmboitementByFormationPlace(1, 0), 1);
    EXPECT_EQ(getCongenerEmboitementByFormationPlace(7, 5), 1);
}

}  // namespace
}  // namespace tavik
