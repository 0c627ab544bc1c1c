/*
 * Decodes friend lists, arena boards, an arena gain and day awards from a CPackage into ReplyCache
 * records, where screens can fetch them. Small readers consume an entry or a part of one and must
 * take its fields in wire order. readAtMostHundred drives the lists, except for the arena board,
 * whose entries carry the marker of the next. Handlers that call forceInstance start from a fresh
 * record, while those that call instance work on the one already held.
 */
#include "data/ListCaches.h"

#include "cards/ForgeMonsterData.h"

#include <span>

#include "core/CardRules.h"
#include "data/AppDataRecive.h"
#include "data/DrawCaches.h"
#include "data/GrowthData.h"
#include "data/ItemTables.h"
#include "net/Package.h"

namespace tavik {
namespace {

constexpr int kMaxEntries = 100;

/// Appends a list that also ends, without a closing 0, after its hundredth entry. False when it ended that way.
template <class Key, class Entry, class ReadRest>
bool readAtMostHundred(CPackage& in, std::vector<Entry>& entries, ReadRest readRest) {
    int count = 0;
    // The return comes before the loop steps on, so after the hundredth entry no further key is
    // taken and the caller's next read continues right behind it.
    for (const Key key : in.untilZero<Key>()) {
        entries.push_back(readRest(key));
        if (++count == kMaxEntries) {
            return false;
        }
    }
    return true;
}

// valueCount says how many bytes close an entry on the wire: 2 for friends, 1 for requests, 0 for
// recommendations. It must not exceed 2, the size of values.
void readFriends(CPackage& in, std::vector<FriendListInfo>& entries, std::size_t valueCount) {
    readAtMostHundred<std::uint8_t>(in, entries, [&](int present) {
        FriendListInfo info;
        info.present = present;
        info.playerId = in.i32();
        info.name = in.text(kNameWidth);
        info.secondText = in.text(kIconWidth);
        for (int& value : std::span(info.values).first(valueCount)) {
            value = in.u8();
        }
        return info;
    });
}

void readArenaPlayer(CPackage& in, ArenaEntry& entry) {
    entry.value = in.u16();
    entry.name = in.text(kNameWidth);
    for (auto& card : entry.cards) {
        card.icon = in.text(kIconWidth);
        card.value = in.u8();
    }
}

// The list loop has already taken the kind as its key, so it is passed in and reading starts at
// the value byte.
ACTIVITYGOODSDATA readDayGoods(CPackage& in, ItemKind kind) {
    ACTIVITYGOODSDATA goods;
    goods.kind = kind;
    goods.value = in.u8();
    goods.name = in.text(kNameWidth);
    goods.iconName = in.text(kIconWidth);
    goods.count = in.u32();
    return goods;
}

DayAward readDayAward(CPackage& in, int id) {
    constexpr std::array<std::size_t, 4> kTextWidths{kIconWidth, kNameWidth, 64, 64};
    DayAward award;
    award.id = id;
    for (int& value : award.values) {
        value = in.u8();
    }
    for (std::size_t i = 0; i < kTextWidths.size(); ++i) {
        award.texts[i] = in.text(kTextWidths[i]);
    }
    readAtMostHundred<ItemKind>(in, award.goods, [&](ItemKind kind) { return readDayGoods(in, kind); });
    return award;
}

}  // namespace

void CAppDataRecive::recFriendListData(CPackage& in) {
    readFriends(in, FriendListData::forceInstance()->entries, 2);
}

void CAppDataRecive::recFriendRecomListData(CPackage& in) {
    readFriends(in, FriendRecomListData::forceInstance()->entries, 0);
}

void CAppDataRecive::recFriendReqListData(CPackage& in) {
    readFriends(in, FriendReqListData::forceInstance()->entries, 1);
}

void CAppDataRecive::recArenaUIData(CPackage& in) {
    // An entry ends with the marker of the next, unless that is this one: then the marker follows on its own.
    constexpr int kMarkerFollows = 49;

    auto& arena = *ArenaUIData::instance();
    arena.firstValue = in.u16();
    arena.secondValue = in.u8();
    int marker = in.u8();
    for (int count = 0; marker != 0 && count < kMaxEntries; ++count) {
        ArenaEntry entry;
        // The size before the push: with 10 entries held from an earlier reply, the first new one
        // gets index 10.
        entry.index = static_cast<int>(arena.entries.size());
        entry.marker = marker;
        entry.wideValue = in.u32();
        entry.flag = in.u8();
        entry.kind = entry.flag == 1 ? ArenaEntry::Kind::Flagged : ArenaEntry::Kind::Plain;
        readArenaPlayer(in, entry);
        entry.lastValue = in.u8();
        entry.nextMarker = in.u8();
        // An entry ending in 7 makes 7 the next marker; one ending in 49 makes the byte after it
        // the marker, so 49 and then 0 closes the list.
        marker = entry.nextMarker == kMarkerFollows ? in.u8() : entry.nextMarker;
        arena.entries.push_back(std::move(entry));
    }
}

bool CAppDataRecive::recTenRankData(CPackage& in) {
    auto& entries = ArenaUIData::instance()->entries;
    entries.clear();
    return readAtMostHundred<std::uint8_t>(in, entries, [&](int flag) {
        ArenaEntry entry;
        entry.index = static_cast<int>(entries.size());
        entry.flag = flag;
        entry.wideValue = in.u32();
        readArenaPlayer(in, entry);
        return entry;
    });
}

void CAppDataRecive::recArenaGetGoodsData(CPackage& in) {
    auto& gain = *ArenaGetGoodsData::forceInstance();
    auto& goods = gain.goods;
    goods.key = in.u16();
    goods.goodsId = in.u16();
    gain.value = in.u32();
    goods.count = in.u32();
    // For an unknown id the record keeps its key and count, with the table fields at their
    // defaults. Goods 4012 lies in the soul range and so takes the icon folder of cards.
    if (const auto* row = getGoodsByXml(goods.goodsId)) {
        describe(goods, *row, getWay(isSoulId(goods.goodsId) ? ItemKind::Card : ItemKind::Goods));
    }
}

bool CAppDataRecive::recDayAwardData(CPackage& in) {
    auto& awards = *DayAwardUIData::instance();
    readAtMostHundred<std::uint16_t>(in, awards.entries, [&](int id) { return readDayAward(in, id); });
    // The awards were added behind those already held; the byte after the list is the page, and 0
    // there makes the result true.
    awards.page = in.u8();
    return awards.page == 0;
}

// A pointer taken earlier from one of the ReplyCache records dangles after this, as both
// freeInstance and forceInstance destroy the old record. A later instance() call makes an empty
// one.
void CAppDataRecive::delAllGameCacheData() {
    CCardTrainData::freeInstance();
    CSkillUpData::freeInstance();
    CEquipUpData::freeInstance();
    CardAdvancedUIData::freeInstance();
    CForgeMonsterData::freeInstance();
    CShopPumpCardData::freeInstance();
    CPumpCardGainData::freeInstance();
    FriendListData::freeInstance();
    ArenaUIData::freeInstance();
    ArenaTop10Data::freeInstance();
    ArenaGetGoodsData::forceInstance();
    DayAwardUIData::freeInstance();
}

}  // namespace tavik
