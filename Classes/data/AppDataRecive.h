#pragma once

#include <string>
#include <vector>

#include "data/Records.h"

namespace tavik {

class CPackage;

/// The readers and parsers that replies of several features share.
class CAppDataRecive {
public:
    CAppDataRecive();

    static CAppDataRecive* instance();
    static void freeInstance();

    // Replies that leave the wait spinner up
    static bool getIsNeedToDelCircle(unsigned id);
    static const std::vector<unsigned>& getAllAcId();
    static void addAcId(unsigned id);
    static void delAlAcId();
    static void delAcById(unsigned /*id*/) {}

    // An item's wire form. The record's key, owner, status and table values stay; its attributes are replaced.
    static void receiveArticleData(CPackage& in, ARTICLEDATA& goods);
    static void receiveSkillData(CPackage& in, SKILLDATA& skill);
    static void receiveEquipData(CPackage& in, EQUIPDATA& equip);
    static void receiveCardData(CPackage& in, CARDDATA& card);
    static std::vector<CARDSECONDATTRIBUTE> receiveAttributes(CPackage& in);

    // An item's table values. An unknown id is reported in a system message box and leaves the record as it is.
    static void supplementMsgFromPropsXML(ARTICLEDATA& goods);
    static void supplementMsgFromSkillXML(SKILLDATA& skill, bool clearOwner);
    static void supplementMsgFromEquipXML(EQUIPDATA& equip, bool clearOwner);
    static void supplementMsgFromCardXML(CARDDATA& card, bool clearStatus);

    // The caches of GrowthData.h
    static void recCardTrainData(CPackage& in);
    static void recCardUpgradeData(CPackage& in);
    static void recCardAdcancedUIData(CPackage& in);
    /// Rewrites a promoted card and its base skill.
    static void recCardAdcancedData(CPackage& in, int cardKey);
    static void recPotentialData(CPackage& in);
    static void recSkillUpData(CPackage& in);
    static void recEquipUpData(CPackage& in);

    // The caches of DrawCaches.h
    static void recShopPumpCardData(CPackage& in);
    static void recPumpCardGainData(CPackage& in);

    // Gains
    static void reEveryDayGoodsData(CPackage& in);
    static void recGainItemsData(CPackage& in);
    static void inputDataToShowVector(const std::string& name, const std::string& iconFile, int quality, ItemKind kind,
                                      GoodsKind goodsKind);
    static void statisticsLv(int level);

    // The caches of ListCaches.h
    static void recFriendListData(CPackage& in);
    static void recFriendRecomListData(CPackage& in);
    static void recFriendReqListData(CPackage& in);
    static void recArenaUIData(CPackage& in);
    /// False when the list was cut off at its greatest length.
    static bool recTenRankData(CPackage& in);
    static void recArenaGetGoodsData(CPackage& in);
    /// True when the page byte is 0.
    static bool recDayAwardData(CPackage& in);

    static void delAllGameCacheData();
};

// A new item, read and completed from its table. One that the message's end cut short stays incomplete.
ARTICLEDATA readGoods(CPackage& in);
SKILLDATA readSkill(CPackage& in);
EQUIPDATA readEquip(CPackage& in);
CARDDATA readCard(CPackage& in);

}  // namespace tavik
