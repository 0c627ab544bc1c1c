#pragma once

#include <cstdint>
#include <string>

#include "data/User.h"

// Putting items into the player's packs, finding them and taking them out, with the counts of the player record
// kept in step. A key that makes no sense is reported in a system message box and changes nothing.

namespace tavik {

enum class SkillPack { Backpack = 1, Base = 2 };
enum class ItemPack { Goods = 1, Souls = 2 };

// Look-ups: null when there is no such record.
CARDDATA* getCardDataFromPackage(int key);
EQUIPDATA* getEquipDataFromPackage(int key);
SKILLDATA* getSkillDataFromPackage(SkillPack pack, int key);
ARTICLEDATA* getItemDataFromPackage(ItemPack pack, int key);
/// The first stack of these goods.
ARTICLEDATA* getGoodsDataById(int goodsId);

inline constexpr int kGoodsNotHeld = 1;
/// The key of the first stack of these goods, or kGoodsNotHeld.
int common_getIdxByGoodsID(int goodsId);
/// How many training pills the first stack holds.
int getSaverNum();
/// Whether the card backpack is full, or has no room for that many more.
bool CardListIsOverFlow(int more);

/// Counts the advance material, and names in `best` the one of the lowest level (its id, stage, level and key).
int getAlikeCardById(int cardId, bool idleOnly, int stage, int excludeKey, CARDDATA& best);
int getEquipById(int equipId, bool freeOnly, int stage, int excludeKey, EQUIPDATA& best);

/// A card's power; 0 without the card or its base skill.
int getFightNumberByIdx(int cardKey);
/// A card's value in the line-up; 0 when it is not there.
std::uint32_t getProByType(int cardKey, Stat stat);
/// The fates that are active for a card of the line-up.
std::string activateAllot(int cardKey);
/// How many pieces of the set a place wears. A piece of no set (id 0) stands alone: 1.
int getCongenerEmboitementByFormationPlace(int place, int setId);

// Inserts store a copy. Stacks grow by the count given; the others refuse an occupied slot.
void inputDataToSkillPackage(const SKILLDATA& skill, int key);
void inputDataToEquipPackage(const EQUIPDATA& equip, int key);
void inputDataToCardPackage(const CARDDATA& card, int key, bool withBaseSkill);
void inputDataToArticlePackage(const ARTICLEDATA& goods, int key);
void inputDataToDebrisPackage(const ARTICLEDATA& fragments, int key);
void inputDataToSoulPackage(const ARTICLEDATA& souls, int key);
void inputDataToHolyFragmentPackage(const ARTICLEDATA& chips, int key);
/// Makes a card's innate skill, at level 1.
void inputDataToBaseSkillPackage(int cardKey, int baseSkillKey);

// Removals and deductions: the server has consumed the items and does not say so.
void removeCardFromPackage(int key, bool withBaseSkill);
void removeSkillFromPackage(SkillPack pack, int key);
void removeSoulFromPackage(int key);
void delEquipDataByIdx(int key);
/// Adds `delta` to a stack of goods, which goes when nothing is left.
void deProps(int key, std::int64_t delta);
void deductDebris(int key, std::int64_t delta);
/// Takes from the first stack of these goods, and from no other.
void upDataGoodsById(int goodsId, std::uint32_t used);

/// Undoes the link between a card and one of its helpers.
void relieveAssistByMainCardIdx(int mainKey, int helperKey);
/// Asks the server again for whatever a change to this card has changed too.
void requestCardInfoUpdata(int key);

}  // namespace tavik
