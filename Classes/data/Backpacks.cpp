/*
 * Looks up, adds and removes the player's items in the packs that CUser holds, and keeps the
 * player's counters in step with them. Cards, skills and equipment take one key each, while goods,
 * fragments, souls and chips are stacks that grow when their key comes again. Cards are also tied
 * to a base skill in a pack of its own and to helper cards, and both ties are looked after when a
 * card is added, removed or released. The counters change only when an entry appears or goes, so
 * code that bypasses these functions has to adjust them itself.
 */
#include "data/Backpacks.h"

#include <algorithm>

#include "core/CardRules.h"
#include "core/MainScene.h"
#include "core/Saturating.h"
#include "data/CardManager.h"
#include "data/ItemTables.h"
#include "lineup/HelperData.h"
#include "net/Request.h"
#include "tables/SkillMapXML.h"

namespace tavik {
namespace {

CUser& user() {
    return *CUser::Get();
}

// Reports a value outside the enum and returns null, so callers have to test the result.
Pack<SKILLDATA>* skillsOf(SkillPack pack) {
    switch (pack) {
        case SkillPack::Backpack: return &user().GetSkillPackMap();
        case SkillPack::Base: return &user().getBaseSkillPackMap();
    }
    reportDataError("type error!!", "Can't find skill-package witch type is %d", static_cast<int>(pack));
    return nullptr;
}

// A key that is already taken is reported and its record kept. The caller raises its counter only
// on true.
template <class Record>
bool putSingle(Pack<Record>& pack, const Record& record, int key, const std::string& noun) {
    if (pack.find(key)) {
        reportDataError(noun + " package error!", "There is a " + noun + " in package where key = %d", key);
        return false;
    }
    return pack.put(key, record);
}

/// Tells whether the stack is new.
bool putStack(Pack<ARTICLEDATA>& pack, const ARTICLEDATA& goods, int key) {
    if (auto* stack = pack.find(key)) {
        // Only the count changes; the other fields of the held stack stay. False tells the caller
        // that no further slot was taken.
        stack->count = addSaturated(stack->count, goods.count);
        return false;
    }
    return pack.put(key, goods);
}

// A negative delta uses goods up. The sum is a signed 64-bit number, so it can drop below zero
// instead of wrapping: 5 with -3 leaves 2, while 3 with -5 gives -2, which erases the stack and
// lowers slotsUsed by one.
void changeStack(Pack<ARTICLEDATA>& pack, int key, std::int64_t delta, int& slotsUsed) {
    auto* stack = pack.find(key);
    if (!stack) {
        return;
    }
    if (const auto left = stack->count + delta; left > 0) {
        stack->count = static_cast<std::uint32_t>(left);
    } else {
        pack.erase(key);
        --slotsUsed;
    }
}

// Counts the records that suit and copies the one of lowest level into best, the first of them on
// a tie: levels 5, 3 and 3 give a count of 3 and the first level 3. The member pointer id lets
// cards and equipment share the loop.
template <class Record, class Test>
int countMaterial(const Pack<Record>& pack, int Record::*id, Record& best, Test suits) {
    int count = 0;
    // Level 0 marks that nothing has been chosen yet. When no record suits, it is the only field
    // of best that changes.
    best.level = 0;
    for (const auto* record : pack.records()) {
        if (!suits(*record)) {
            continue;
        }
        ++count;
        if (best.level == 0 || record->level < best.level) {
            best.*id = record->*id;
            best.stage = record->stage;
            best.level = record->level;
            best.key = record->key;
        }
    }
    return count;
}

void releaseHelper(CARDDATA& helper) {
    helper.status = CardStatus::Idle;
    helper.helperOf = 0;
}

}  // namespace

CARDDATA* getCardDataFromPackage(int key) {
    return user().GetCardPackMap().find(key);
}

EQUIPDATA* getEquipDataFromPackage(int key) {
    return user().GetEquipPackMap().find(key);
}

SKILLDATA* getSkillDataFromPackage(SkillPack pack, int key) {
    const auto* skills = skillsOf(pack);
    return skills ? skills->find(key) : nullptr;
}

ARTICLEDATA* getItemDataFromPackage(ItemPack pack, int key) {
    switch (pack) {
        case ItemPack::Goods: return user().GetArticlePackMap().find(key);
        case ItemPack::Souls: return user().getSoulPackMap().find(key);
    }
    reportDataError("type error!!", "Can't find item-package witch type is %d", static_cast<int>(pack));
    return nullptr;
}

// Gives the first stack with this id, or null; the callers below work on that one stack only.
ARTICLEDATA* getGoodsDataById(int goodsId) {
    return user().GetArticlePackMap().findIf([goodsId](const auto& goods) { return goods.goodsId == goodsId; });
}

int common_getIdxByGoodsID(int goodsId) {
    const auto* goods = getGoodsDataById(goodsId);
    return goods ? goods->key : kGoodsNotHeld;
}

int getSaverNum() {
    const auto* pills = getGoodsDataById(kTrainingPillId);
    return pills ? static_cast<int>(pills->count) : 0;
}

bool CardListIsOverFlow(int more) {
    // With room for 3, adding 3 still fits and adding 4 does not. A full pack counts as
    // overflowing even when more is 0.
    const int room = kPackSize - player().cardCount;
    return room <= 0 || room < more;
}

// The excluded key keeps the card that is to be improved from being counted as its own material.
int getAlikeCardById(int cardId, bool idleOnly, int stage, int excludeKey, CARDDATA& best) {
    return countMaterial(user().GetCardPackMap(), &CARDDATA::cardId, best, [&](const CARDDATA& card) {
        return card.cardId == cardId && card.stage == stage && card.key != excludeKey &&
               (!idleOnly || isIdle(card.status));
    });
}

int getEquipById(int equipId, bool freeOnly, int stage, int excludeKey, EQUIPDATA& best) {
    return countMaterial(user().GetEquipPackMap(), &EQUIPDATA::equipId, best, [&](const EQUIPDATA& equip) {
        return equip.equipId == equipId && equip.stage == stage && equip.key != excludeKey &&
               (!freeOnly || equip.ownerKey == 0);
    });
}

int getFightNumberByIdx(int cardKey) {
    const auto* card = getCardDataFromPackage(cardKey);
    // The power needs the base skill as well, so a card without one in the pack gives 0, like an
    // unknown key.
    const auto* skill = card ? getSkillDataFromPackage(SkillPack::Base, card->baseSkillKey) : nullptr;
    return skill ? cardPower(*card, *skill) : 0;
}

std::uint32_t getProByType(int cardKey, Stat stat) {
    const auto* place = CCardManager::Get()->placeOfCard(cardKey);
    // A card without a place is sent to the default case, so place is not read when it is null.
    switch (place ? stat : Stat::None) {
        case Stat::Attack: return place->attack;
        case Stat::Defence: return place->defence;
        case Stat::Life: return place->hp;
        default: return 0;
    }
}

std::string activateAllot(int cardKey) {
    const auto* place = CCardManager::Get()->placeOfCard(cardKey);
    return place ? place->allotIds : "";
}

// Counts the pieces of the set that the card at this place wears: worn sets 4, 4 and 7 give 2 for
// set 4. An empty place or set 0 gives 1 instead. Keys that lead to no equipment are skipped.
int getCongenerEmboitementByFormationPlace(int place, int setId) {
    const auto* wearer = user().GetFormation(place);
    if (!wearer || setId == 0) {
        return 1;
    }
    return static_cast<int>(std::ranges::count_if(wearer->equipKeys, [setId](int key) {
        const auto* equip = getEquipDataFromPackage(key);
        return equip && equip->setId == setId;
    }));
}

void inputDataToSkillPackage(const SKILLDATA& skill, int key) {
    if (putSingle(user().GetSkillPackMap(), skill, key, "skill")) {
        ++player().skillCount;
    }
}

void inputDataToEquipPackage(const EQUIPDATA& equip, int key) {
    if (putSingle(user().GetEquipPackMap(), equip, key, "equip")) {
        ++player().equipCount;
    }
}

void inputDataToCardPackage(const CARDDATA& card, int key, bool withBaseSkill) {
    if (!putSingle(user().GetCardPackMap(), card, key, "card")) {
        return;
    }
    ++player().cardCount;
    if (withBaseSkill) {
        // The card has to be in the pack by now, because the base skill is found through its
        // innateSkillId.
        inputDataToBaseSkillPackage(key, card.baseSkillKey);
    }
}

void inputDataToArticlePackage(const ARTICLEDATA& goods, int key) {
    if (putStack(user().GetArticlePackMap(), goods, key)) {
        ++player().goodsCount;
    }
}

void inputDataToDebrisPackage(const ARTICLEDATA& fragments, int key) {
    auto& pack = user().getDebrisPackMap();
    // A key outside the pack is dropped without a report, unlike in the holy pack below.
    if (pack.hasSlot(key) && putStack(pack, fragments, key)) {
        ++player().fragmentCount;
    }
}

void inputDataToSoulPackage(const ARTICLEDATA& souls, int key) {
    // The result is ignored because no counter is kept for souls here.
    putStack(user().getSoulPackMap(), souls, key);
}

void inputDataToHolyFragmentPackage(const ARTICLEDATA& chips, int key) {
    auto& pack = user().GetHolyMonsterPackMap();
    if (!pack.hasSlot(key)) {
        return reportDataError("holy package error!", "Get key(%d) error in holy-package!", key);
    }
    putStack(pack, chips, key);
}

// Creates the skill from the card's table row at level 1 and makes the card its owner. A taken
// key, a card not in the pack or an unknown skill id is reported, and nothing is stored.
void inputDataToBaseSkillPackage(int cardKey, int baseSkillKey) {
    auto& pack = user().getBaseSkillPackMap();
    if (pack.find(baseSkillKey)) {
        return reportDataError("base-skill package error!", "There is a base-skill in package where key = %d",
                               baseSkillKey);
    }
    const auto* card = getCardDataFromPackage(cardKey);
    if (!card) {
        return reportDataError("card error!", "Can't find card whitch index is %d", cardKey);
    }
    const auto* row = CSkillMapXML::Get()->FindSkillById(card->innateSkillId);
    if (!row) {
        return reportDataError("base-skill error!!", "Can't find skill witch id is %d", card->innateSkillId);
    }
    SKILLDATA skill{
        .skillId = row->id, .ownerKey = cardKey, .level = 1, .exp = static_cast<std::uint32_t>(row->startingExp)};
    describe(skill, *row);
    pack.put(baseSkillKey, std::move(skill));
}

void removeCardFromPackage(int key, bool withBaseSkill) {
    auto& cards = user().GetCardPackMap();
    const auto* card = cards.find(key);
    if (!card) {
        return reportDataError("card error!!",
                               cards.hasSlot(key) ? "Card is inexistent witch index is %d,can't remove again!!!"
                                                  : "Can't remove card witch index is %d",
                               key);
    }
    if (withBaseSkill) {
        // Done while the card is still in the pack, since its baseSkillKey and helperKeys are read
        // through the pointer that erase() would leave dangling.
        removeSkillFromPackage(SkillPack::Base, card->baseSkillKey);
    }
    for (const int helperKey : card->helperKeys) {
        if (auto* helper = cards.find(helperKey)) {
            // Without this the helpers would stay bound to a card that is gone.
            releaseHelper(*helper);
        }
    }
    cards.erase(key);
    --player().cardCount;
}

void removeSkillFromPackage(SkillPack pack, int key) {
    auto* skills = skillsOf(pack);
    if (!skills) {
        return;
    }
    if (!skills->hasSlot(key)) {
        const std::string noun = pack == SkillPack::Base ? "base-skill" : "skill";
        return reportDataError(noun + " error!!", "Can't remove " + noun + " witch index is %d", key);
    }
    // Only backpack skills are counted, and only if the slot held one.
    if (skills->erase(key) && pack == SkillPack::Backpack) {
        --player().skillCount;
    }
}

void removeSoulFromPackage(int key) {
    auto& souls = user().getSoulPackMap();
    if (!souls.hasSlot(key)) {
        return reportDataError("Soul error!!", "Can't remove Soul witch index is %d", key);
    }
    souls.erase(key);
}

void delEquipDataByIdx(int key) {
    if (user().GetEquipPackMap().erase(key)) {
        --player().equipCount;
    }
}

// The delta is added to the count, so using up goods takes a negative number.
void deProps(int key, std::int64_t delta) {
    changeStack(user().GetArticlePackMap(), key, delta, player().goodsCount);
}

void deductDebris(int key, std::int64_t delta) {
    changeStack(user().getDebrisPackMap(), key, delta, player().fragmentCount);
}

void upDataGoodsById(int goodsId, std::uint32_t used) {
    if (const auto* goods = getGoodsDataById(goodsId)) {
        // Widened before the minus sign: negating an unsigned 3 would give 4294967293 and make the
        // stack grow.
        changeStack(user().GetArticlePackMap(), goods->key, -std::int64_t{used}, player().goodsCount);
    }
}

// Undoes the link on both sides. If either card is missing, nothing changes.
void relieveAssistByMainCardIdx(int mainKey, int helperKey) {
    auto* card = getCardDataFromPackage(mainKey);
    auto* helper = getCardDataFromPackage(helperKey);
    if (!card || !helper) {
        return;
    }
    if (const auto link = std::ranges::find(card->helperKeys, helperKey); link != card->helperKeys.end()) {
        card->helperKeys.erase(link);
    }
    // Only this status depends on having helpers; a card in the line-up keeps its own.
    if (card->helperKeys.empty() && card->status == CardStatus::IdleWithHelpers) {
        card->status = CardStatus::Idle;
    }
    // A helper that already belongs to another main card is left alone.
    if (helper->helperOf == mainKey) {
        releaseHelper(*helper);
    }
}

// Asks the server for fresh values by the card's status: one in the line-up renews the formation
// first, a helper asks for its main card, and any other status sends nothing.
void requestCardInfoUpdata(int key) {
    const auto* card = getCardDataFromPackage(key);
    if (!card) {
        return;
    }
    if (isInLineup(card->status)) {
        request(Request::Formation).sendAndWait();
        // Has to come before getHelperData(), whose result is used at once.
        scene().loadHelperData();
        // The link of a line-up card is normally 0, and the server expects the empty list that results.
        scene().getHelperData()->setCardIdxUpdata(card->helperOf);
    } else if (card->status == CardStatus::Helper) {
        request(Request::CardUpdates).u16(card->helperOf).u16(0).sendAndWait();
    }
}

}  // namespace tavik
