#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/Records.h"
#include "data/ReplyCache.h"

// List formats that no reply uses at present. Fields whose meaning only the server knows are kept as received.

namespace tavik {

struct FriendListInfo {
    int present = 0;
    int playerId = 0;
    std::string name;
    std::string secondText;
    std::array<int, 2> values{};  ///< A request has only the first, a recommendation neither.
};

using FriendRecomListInfo = FriendListInfo;
using FriendReqListInfo = FriendListInfo;

struct FriendListData : ReplyCache<FriendListData> {
    std::vector<FriendListInfo> entries;
};

struct FriendRecomListData : ReplyCache<FriendRecomListData> {
    std::vector<FriendRecomListInfo> entries;
};

struct FriendReqListData : ReplyCache<FriendReqListData> {
    std::vector<FriendReqListInfo> entries;
};

struct ArenaEntry {
    enum class Kind { Flagged = 100, Plain = 101 };

    struct Card {
        std::string icon;
        int value = 0;
    };

    Kind kind = Kind::Plain;
    int index = 0;
    int marker = 0;
    int nextMarker = 0;
    int flag = 0;
    std::uint32_t wideValue = 0;
    int value = 0;
    int lastValue = 0;
    std::string name;
    std::array<Card, 3> cards;
};

struct ArenaUIData : ReplyCache<ArenaUIData> {
    int firstValue = 0;
    int secondValue = 0;
    std::vector<ArenaEntry> entries;
};

/// Stays empty: the top ten are read into ArenaUIData.
struct ArenaTop10Data : ReplyCache<ArenaTop10Data> {
    std::vector<ArenaEntry> entries;
};

struct ArenaGetGoodsData : ReplyCache<ArenaGetGoodsData> {
    ARTICLEDATA goods;
    std::uint32_t value = 0;
};

struct ACTIVITYGOODSDATA {
    ItemKind kind = ItemKind::None;
    int value = 0;
    std::string name;
    std::string iconName;
    std::uint32_t count = 0;
};

struct DayAward {
    int id = 0;
    std::array<int, 2> values{};
    std::array<std::string, 4> texts;
    std::vector<ACTIVITYGOODSDATA> goods;
};

struct DayAwardUIData : ReplyCache<DayAwardUIData> {
    int page = 0;
    std::vector<DayAward> entries;
};

}  // namespace tavik
