#pragma once

#include <string>
#include <string_view>

#include "data/Records.h"

// What the tables say about an item.

namespace tavik {

struct CARDMAPXML;
struct EQUIPMAPXML;
struct PROPSMAPXML;
struct SKILLMAPXML;

/// Shows a system message box about the key or id that `pattern` names.
void reportDataError(std::string_view title, std::string_view pattern, int number);

// Null for an unknown id, which is reported in a system message box.
const CARDMAPXML* getCardByXml(int cardId);
const SKILLMAPXML* getSkillByXml(int skillId);
const EQUIPMAPXML* getEquipByXml(int equipId);
const PROPSMAPXML* getGoodsByXml(int goodsId, std::string_view errorTitle = "props error!");

// These copy an item's table values into its record.
void describe(CARDDATA& card, const CARDMAPXML& row);
void describe(SKILLDATA& skill, const SKILLMAPXML& row);
void describe(EQUIPDATA& equip, const EQUIPMAPXML& row);
/// Without a folder the icon stays as it is.
void describe(ARTICLEDATA& goods, const PROPSMAPXML& row, std::string_view iconFolder);

/// Souls borrow the icons of cards, and fragments those of what they build.
std::string goodsIconFolder(const PROPSMAPXML& row);
/// Empty for an unknown sub-kind.
std::string fragmentIconFolder(const PROPSMAPXML& row);

// For records that come with nothing but an id, which these do not store.
void assignmentSkillValue(SKILLDATA& skill, int skillId);
void assignmentEquipValue(EQUIPDATA& equip, int equipId);
void assignmentCardValue(CARDDATA& card, int cardId);

struct ItemLook {
    std::string name{};
    std::string iconFile{};
    int quality = 0;
};

/// How a list shows an item or a currency. Empty, and silent, for an unknown kind or id.
ItemLook itemLook(ItemKind kind, int itemId);

}  // namespace tavik
