#pragma once

#include <cstdint>

// The codes with which the game scene opens its screens.
namespace tavik {

/// Screens lie at 0. Popups of one order stack as they were added.
enum ZOrder : int {
    kZScreen = 0,
    kZList = 1,
    kZMessagePanel = 2,
    kZBuildingUpgrade = 5,
    kZImprovePanel = 10,
    kZEnergyRecovery = 11,
    kZGiftBag = 20,
    kZItemTips = 21,
    kZTutorial = 22,
    kZDialog = 100,
    kZLevelUp = 200,
    kZReconnect = 500,
    kZGoodsTips = 2006,
    kZCardInfo = 2007,
    kZCardObtained = 2008,
    kZExitFrame = 10000,
};

enum class ReconnectKind { ConnectionLost = 0, LoginTimedOut = 1 };

enum class FightMode { Replay = -1, Manual = 0, Automatic = 1 };
enum class FightSpeed { Normal = 1, Double = 2, Treble = 3 };

/// What the next screen owes the player after a fight.
enum class JumpTo : std::uint16_t { Nothing = 0, ImprovePanel = 1 };

enum class ShopTab { CardDrawing = 0, ItemStore = 1, Prestige = 2 };

/// Whose line-up is shown, and so where its home button leads.
enum class LineupMode { Own = 1, Friend = 2, Stranger = 3, TowerRanking = 4, TeamRoom = 5 };

/// Where a card growth screen was opened from.
enum class GrowthEntrance { None = 0, Backpack = 1, Lineup = 2 };

enum class HelperEntrance { Formation = 1, Backpack = 2 };

/// The outcome of a refining that the soul overview announces.
enum class SoulHint { None = 0, PointsRaised = 1, LevelRaised = 2 };

enum class BackpackTab { Cards = 0, Equipment = 1, Goods = 2, Skills = 3, Fragments = 4 };

/// Every mode but Browse picks something for the screen that asked.
enum class BackpackMode {
    Browse = 0,
    FormationCard = 10,
    AdvanceCard = 11,
    HelperCard = 12,
    AdvanceEquip = 20,
    Weapon = 21,
    Clothing = 22,
    MagicItem = 23,
    UpgradeSkills = 40,
    FirstSkill = 41,
    SecondSkill = 42,
};

/// Where the item of a tips popup is: on the player's line-up, on a visited one, just gained, or only on show.
enum class TipsKind { OwnSkill = 1, OwnEquip = 2, VisitedSkill = 11, VisitedEquip = 12, Gained = 98, Offered = 99 };
enum class TipsItem { Skill = 1, Equip = 2 };

enum class PackWarning { BeforeStageFight = 1 };

/// What the use-or-buy popup offers.
enum class TokenKind { Truce = 0, Vitality = 1 };

enum class ChatEntrance { Town = 1, DungeonHall = 2 };

/// The payment kits of the distribution platforms. This edition uses the standard one.
enum class PayKind { None = 0, Wuvb = 1, Standard = 2, Velsa = 6, Qoz = 7 };

}  // namespace tavik
