#pragma once

#include <cstdint>
#include <string>

#include "data/Kinds.h"

// The growth rules that the client works out itself, and the names of what they deal with.
// A rule that is a table gives 0 outside it.

namespace tavik {

struct CARDDATA;
struct SKILLDATA;

enum class AdvanceType { Card = 1, Equip = 2 };
enum class CARD_TRAIN_TYPE { Once, TenTimes, PaidOnce, PaidTenTimes };
enum class SoulSource { Card = 1, Goods = 2 };

inline constexpr int kExpPillCount = 9;
inline constexpr int kSoulTrackCount = 3;
inline constexpr int kTrainingPillId = 2010;

/// The rounding of every formula: adds a half and truncates towards zero.
int getRound(float value);

/// The level cap of a card.
int getCardLvBuyStage(int quality, int stage);
/// The level cap without stages; the index is the quality minus 1.
int getCardmaxLv(int index);
int getCardGradeWithQuality(int index);
/// The highest advance stage; 0 for what cannot advance.
int getMaxStage(AdvanceType type, int quality);
/// The experience that takes a card from this level to the next.
int getNeedExpByLv(int quality, int level);
int cardPower(const CARDDATA& card, const SKILLDATA& baseSkill);

/// The goods id of an experience pill, and what it gives.
int getExpDanIdByTag(int index);
int getExpAddByTag(int index);

/// The soul points that take a refining track from this level to the next.
int getSoulValueByTag(int track, int level);
/// The bonus of a refining track.
int getSoulUpValueByTag(int track, int level);
/// The soul points that one consumed item feeds.
int getMonsterValByQua(SoulSource source, int quality);
int getForgeMaxLvByTag(int track);

/// How many places of the line-up may be used.
int getTeamMax(int playerLevel);

int getTimesByType(CARD_TRAIN_TYPE type);
/// Whether the training costs premium currency.
bool getStyleByType(CARD_TRAIN_TYPE type);
/// Returns the pills that the training takes.
int getCostSaverNumBytype(CARD_TRAIN_TYPE type, int& premiumCost);

/// The hook through which the tutorial passes its steps; it records nothing.
int recodeGuide(int step);

/// The folder of the icons of this kind of item.
std::string getWay(ItemKind kind);
std::string getRoleIconByIdentifying(int roleId);
/// The sprite frame of a vocation's icon.
std::string getVocational(int vocation);

std::string getRoleNameByIdentifying(int roleId);
std::string getProfessionByCardId(int cardId);
/// An unknown quality counts as the lowest.
std::string getQualityNameBytag(int quality);
/// An unknown quality has no name.
std::string getQualityWithNum(int quality);
std::string getTwoAttribute(AttributeKind kind, bool colon);
std::string getTwoAttributeValue(AttributeKind kind, int value);
/// The name of the value that a piece of equipment raises.
std::string getEquipProNameByIdx(int equipId);
/// A skill's description, with its numbers at that level.
std::string getSkillInfo(int skillId, int level);

}  // namespace tavik
