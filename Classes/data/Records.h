#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/Kinds.h"

namespace tavik {

struct CARDSECONDATTRIBUTE {
    AttributeKind kind = AttributeKind::None;
    int value = 0;

    bool operator==(const CARDSECONDATTRIBUTE&) const = default;
};

/// A bonus attribute of a piece of equipment.
using AADATTRIBUTE = CARDSECONDATTRIBUTE;

/// A stack of goods, souls, fragments or holy monsters.
struct ARTICLEDATA {
    int goodsId = 0;
    int key = 0;
    std::uint32_t price = 0;  ///< What one sells for.
    std::uint32_t count = 0;

    // From the goods table
    std::string name{};
    std::string iconFile{};  ///< With its folder, as in every record.
    std::string description{};
    int quality = 0;
    GoodsKind kind = GoodsKind::None;
    int effectValue = 0;  ///< Such as the stamina that one restores.
};

/// A skill of the backpack, or a card's innate one.
struct SKILLDATA {
    int skillId = 0;
    int key = 0;
    int ownerKey = 0;  ///< The card that wears it; 0 when free.
    int level = 0;
    std::uint32_t exp = 0;  ///< Also what it sells for.
    int plus = 0;           ///< Shown on the icon when above 0.

    // From the skill table
    std::string name{};
    std::string iconFile{};
    int quality = 0;
    int baseValue = 0;  ///< Its strength.
};

struct EQUIPDATA {
    int equipId = 0;
    int key = 0;
    int ownerKey = 0;  ///< The card that wears it; 0 when free.
    int level = 0;
    int mainValue = 0;
    int secondValue = 0;
    std::uint32_t price = 0;
    int stage = 0;
    int setId = 0;  ///< 0 when it belongs to no set.
    std::vector<AADATTRIBUTE> attributes{};

    // From the equipment table
    std::string name{};
    std::string iconFile{};
    int quality = 0;
};

struct CARDDATA {
    int cardId = 0;
    int key = 0;
    CardStatus status = CardStatus::Idle;
    int level = 0;
    int stage = 0;
    std::uint32_t exp = 0;
    std::uint32_t hp = 0;
    std::uint32_t attack = 0;
    std::uint32_t defence = 0;
    int potential = 0;
    int maxPotential = 0;
    int baseSkillKey = 0;
    int helperOf = 0;  ///< The key of the card that it helps; 0 for none.
    std::vector<int> helperKeys{};
    std::vector<CARDSECONDATTRIBUTE> attributes{};

    // Both are 0 for a card of the login download, so screens work them out from the rules.
    int maxLevel = 0;
    int nextExp = 0;

    // From the card table
    std::string name{};
    std::string iconFile{};
    std::string pictureName{};  ///< The sprite frame of the full figure.
    std::string allotIds{};     ///< Its fates: ids of four digits, with commas between.
    int quality = 0;
    int maxQuality = 0;
    int innateSkillId = 0;
    int vocation = 0;  ///< Four digits, of which the first is the profession.
};

/// One of the six places of the line-up. Only the card id or key tells whether it is in use.
struct FORMATION_PLAYER {
    int place = 0;
    int cardKey = kNoKey;
    int cardId = 0;
    std::array<int, kSkillsPerPlace> skillKeys{kNoKey, kNoKey};
    std::array<int, kEquipsPerPlace> equipKeys{kNoKey, kNoKey, kNoKey};
    std::array<int, kHelpersPerPlace> helperKeys{};  ///< 0 for none.
    std::uint32_t attack = 0;
    std::uint32_t defence = 0;
    std::uint32_t hp = 0;
    std::uint32_t power = 0;
    std::string allotIds{};  ///< The fates that are active here, in the form of a card's list.
    std::vector<CARDSECONDATTRIBUTE> attributes{};
    int extraValue = 0;
};

/// A line of the items that a fight yielded.
struct SHOW_INFO {
    ItemKind kind = ItemKind::None;
    GoodsKind goodsKind = GoodsKind::None;
    std::string name{};
    std::string iconFile{};
    int quality = 0;
};

/// A line of the gift-bag popup.
struct GIFTBAG {
    /// The goods kind of every line that is not goods; like a chip, it has no cell in the goods backpack.
    static constexpr GoodsKind kNotGoods = GoodsKind::HolyChip;

    ItemKind kind = ItemKind::None;
    GoodsKind goodsKind = kNotGoods;
    std::string name{};
    std::string iconFile{};  ///< Without a folder for coins, premium currency, prestige and experience.
    int quality = 0;
    int itemId = 0;
    int level = 0;
    std::uint32_t count = 0;
    int key = 0;
};

}  // namespace tavik
