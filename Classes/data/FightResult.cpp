/*
 * Applies the reply that ends a fight: the shared result is filled for the result screen, and the
 * player's level, coins, areas and packs are changed along the way. A lost fight stops after the
 * won byte. A won one goes on with gains, level-up, opened area, stars and items, and a plunder
 * fight adds its loot. The order of the steps is the order of the fields on the wire.
 */
#include <algorithm>
#include <array>

#include "core/CardRules.h"
#include "core/MainScene.h"
#include "core/Saturating.h"
#include "core/Text.h"
#include "data/AddArticle.h"
#include "data/AppDataRecive.h"
#include "data/Backpacks.h"
#include "data/BattleGainData.h"
#include "data/TollgateData.h"
#include "engine/Log.h"
#include "holy/ReceiveHolyMonsterAllData.h"
#include "net/Package.h"
#include "net/ReplyFlags.h"

namespace tavik {
namespace {

// A lost fight brings no gains, so the values of the fight before are cleared here. The level
// shown is the player's present one.
void recordLoss(CBattleGainData& result) {
    result.coins = 0;
    result.exp = 0;
    result.expPercent = 0;
    result.stars = 0;
    result.levelUp.newLevel = player().level;
    scene().setJumpTo(JumpTo::ImprovePanel);
}

void openArea(std::uint32_t area) {
    auto& stages = *CTollgateData::Get();
    // An area from kFirstEliteArea up to kLastEliteArea becomes the player's elite area and opens
    // the elite stages. One beyond the last changes only what follows the inner test. Lower areas
    // count as ordinary ones, and 0 opens nothing.
    if (area >= kFirstEliteArea) {
        if (area <= kLastEliteArea) {
            player().eliteArea = area;
            stages.setEliteOpenState(true);
        }
        player().nextEliteArea = area;
        stages.setOpenIdx(CTollgateData::kAllPassed);
    } else if (area != 0) {
        player().nextArea = area;
        C_bBoos = true;
    }

    if (scene().getMapTask()) {
        player().openedArea = area;
        // The first argument is the area times 100: area 7 passes 700.
        scene().replaceTalk(area * 100, area, 0);
    }
}

void readLootedCoins(CPackage& in, LootedCoins& coins) {
    coins.name = in.text(kNameWidth);
    coins.quality = in.u8();
    coins.iconName = in.text(kIconWidth);
    coins.amount = in.u32();
    CAppDataRecive::inputDataToShowVector(coins.name, getWay(ItemKind::Goods) + coins.iconName, coins.quality,
                                          ItemKind::Coins, GoodsKind::None);
    // The sum stops at the type's limit instead of wrapping round to a small number.
    player().coins = addSaturated(player().coins, coins.amount);
    logLine("获得铜钱:  ", coins.amount);
}

void readItems(CPackage& in, CBattleGainData& result) {
    // The list may already hold lines, so the logged count is the difference: 2 before and 5 after
    // gives 3.
    const auto linesBefore = result.getShowInfo().size();
    auto firstKind = ItemKind::None;
    for (const auto kind : in.untilZero<ItemKind>()) {
        firstKind = firstKind == ItemKind::None ? kind : firstKind;
        // Each entry has a key, coins too, where it is read but not used.
        const int key = in.u16();
        if (kind == ItemKind::Coins) {
            readLootedCoins(in, result.lootedCoins);
        } else if (const auto line = gainItem(in, kind, key)) {
            CAppDataRecive::inputDataToShowVector(line->name, line->iconFile, line->quality, kind,
                                                  kind == ItemKind::Goods ? line->goodsKind : GoodsKind::None);
        }
    }
    logLine("掠夺类型", firstKind);
    logLine("显示数量:", result.getShowInfo().size() - linesBefore);
}

void readPlunder(CPackage& in, CBattleGainData& result) {
    result.plundered = in.u8();
    if (result.plundered == 0) {
        return;
    }
    if (in.read<ItemKind>() == ItemKind::None) {
        return logLine("掠夺数据不是碎片!");
    }
    const int key = in.u16();
    const auto loot = readGoods(in);
    // The name is kept before the key is tested, so it can be shown even when nothing goes into a
    // pack.
    result.plunderedName = loot.name;
    if (key == kNoKey || in.overrun()) {
        return;
    }
    // A holy chip is only counted, a soul goes to its own pack, and all other kinds join the
    // goods.
    switch (loot.kind) {
        case GoodsKind::HolyChip: return holyData().addPlunderedChip();
        case GoodsKind::Soul: return inputDataToSoulPackage(loot, key);
        default: return inputDataToArticlePackage(loot, key);
    }
}

}  // namespace

void CAppDataRecive::recGainItemsData(CPackage& in) {
    auto& result = *CBattleGainData::Get();
    result.fightType = in.read<FightType>();
    result.prestigeChange = in.i32();
    result.won = in.u8();
    if (result.won == 0) {
        return recordLoss(result);
    }

    result.coins = in.u32();
    result.exp = in.u32();
    // The flag is read here because copyLevelUp starts behind it. The block follows even when the
    // flag is 0, so it must be read in any case.
    result.levelUp.flag = in.u8();
    result.copyLevelUp(in);
    // Any non-zero flag raises the level, but not from a reply that ended too early.
    if (result.levelUp.flag != 0 && !in.overrun()) {
        player().level = result.levelUp.newLevel;
    }

    result.openedArea = in.u32();
    openArea(result.openedArea);
    result.stars = in.u8();
    if (result.fightType == FightType::Stage) {
        CTollgateData::Get()->creditStars(result.stars);
    }

    readItems(in, result);
    if (result.fightType == FightType::Plunder) {
        readPlunder(in, result);
    }
    if (result.levelUp.flag == LevelUp::kOwed) {
        statisticsLv(result.levelUp.newLevel);
    }
}

void CAppDataRecive::inputDataToShowVector(const std::string& name, const std::string& iconFile, int quality,
                                           ItemKind kind, GoodsKind goodsKind) {
    CBattleGainData::Get()->getShowInfo().push_back({kind, goodsKind, name, iconFile, quality});
}

void CAppDataRecive::statisticsLv(int level) {
    constexpr std::array kMilestones{2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 35, 40, 45, 50};
    // The search needs the milestones in ascending order. Level 5 is reported as "LV005"; level 16
    // is not in the list and reports nothing.
    if (std::ranges::binary_search(kMilestones, level)) {
        statisticalData(strFormat("LV%03d", level), "", 1);
    }
}

}  // namespace tavik
