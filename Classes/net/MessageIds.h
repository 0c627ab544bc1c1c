/*
 * Numbers the messages of the game protocol, with one enum for each direction. CPackage::pushHead
 * writes such a number in two bytes, high byte first, and readHead reads it back: AccountLogin,
 * 1015 or 0x03F7, travels as 03 F7. A reply is often its request's number plus one, but the
 * exceptions are many, so neither can be computed from the other. Some numbers occur in both enums
 * with different meanings, so an id must be read together with its direction. Error ids lie below
 * both enums, and so does the 0 that readHead returns for an empty message.
 */
#pragma once

#include <cstdint>

namespace tavik {

/// What the client sends. A request that only asks for something is named like its reply.
enum class Request : std::uint16_t {
    // Accounts and roles
    RandomName = 1002,
    CreateRole = 1004,
    AccountLogin = 1015,
    // The reply of this name is 1007, a lower number; 1018 is the next request.
    GameLogin = 1017,
    ChooseServer = 1018,
    PlatformAccount = 1021,
    PlatformLogin = 1022,
    QuickLogin = 1029,

    // The player's record and packs
    Formation = 1008,
    // The packs keep one number for both directions: 1009 is SkillPack as a request and as a
    // reply.
    SkillPack = 1009,
    EquipPack = 1010,
    GoodsPack = 1011,
    CardPack = 1012,
    DownloadEnd = 1013,
    SoulPack = 1023,
    HolyMonsterPack = 1024,
    BaseSkillPack = 1025,
    // Unlike the packs around it, this has a separate number for the reply, 1903.
    PlayerUpdate = 1902,
    FragmentPack = 3300,

    // Tutorial
    TutorialStep = 1006,
    GuideState = 1019,

    // Card growth
    TrainCard = 1100,
    AcceptTraining = 1102,
    LevelUpCard = 1103,
    CardQualityPreview = 1105,
    RaiseCardQuality = 1107,
    AddPotential = 1109,
    ResolveCard = 1115,
    CardAdvancePreview = 1117,
    AdvanceCard = 1119,
    StarTree = 1127,
    // 1128 is not the reply to StarTree, which has 1127 in both directions.
    TrainStarTree = 1128,
    UpgradeSkill = 1200,
    SkillUpgradePreview = 1204,
    EquipAdvancePreview = 1304,
    AdvanceEquip = 1306,
    SoulTracks = 1500,
    RefineSouls = 1502,

    // Line-up and handbook
    Handbook = 1111,
    CombineCard = 1113,
    Helpers = 1121,
    AssignHelper = 1123,
    RemoveHelper = 1124,
    CardUpdates = 1125,
    SetFormation = 1400,
    SetPlaceItems = 1401,

    // Backpack
    SellSkill = 1202,
    StrengthenEquip = 1300,
    SellEquip = 1302,
    StrengthenPreview = 1308,
    UseGoods = 1900,
    SellGoods = 2300,
    SellFragments = 3301,
    ComposeFragments = 3303,

    // Friends
    FriendList = 1600,
    RecommendedPlayers = 1602,
    FriendRequests = 1604,
    // The reply FriendshipAsked has this same number, 1606, so only the direction tells them
    // apart.
    AskFriendship = 1606,
    // The matching reply is FriendRequestAnswered at 1610; 1608 is in neither enum and 1609 is
    // FriendReward.
    AnswerFriendRequest = 1607,
    PlayerLineup = 1611,
    GiveEnergy = 1615,
    RemoveFriend = 1616,
    FriendMessages = 1618,
    LeaveMessage = 1620,

    // Shops and payment
    DrawOffers = 1700,
    DrawCards = 1702,
    ItemStore = 1704,
    BuyStoreItem = 1706,
    PrestigeShop = 1707,
    BuyPrestigeItem = 1709,
    VipGiftPreview = 1913,
    ClaimVipGift = 1915,
    PaymentOrder = 3200,
    RechargeOffers = 3204,

    // Stages and fights
    StageList = 1800,
    ClaimPassAward = 1811,
    ClaimStarAward = 1812,
    StageFight = 1816,
    FightOutcome = 1817,
    // The reply of this name is 1815, three below the request, and 1819 is in neither enum.
    FightRounds = 1818,
    OpenArea = 1905,
    ClaimMapTask = 2902,

    // Mail and rankings
    PlunderMessages = 1911,
    ArenaRanking = 1917,
    PowerRanking = 1919,
    PrestigeRanking = 1921,
    Worship = 1925,
    Mail = 1927,
    ClaimMail = 1929,

    // Arena
    ArenaChallengers = 2000,
    ArenaFight = 2003,
    ArenaChallengeOffer = 2005,
    // The matching reply, ArenaChallengesBought, is 2017, ten higher; 2008 is the next request.
    BuyArenaChallenges = 2007,
    RefreshChallengers = 2008,
    ArenaDailyAwards = 2009,
    ArenaWeeklyAwards = 2011,
    ArenaAwardPreview = 2013,
    ClaimArenaDailyAward = 2015,
    ClaimArenaWeeklyAward = 2016,

    // Rewards and activities
    ActivityDungeons = 1806,
    RedeemGiftCode = 1916,
    ClaimReward = 2102,
    RewardList = 2104,
    LuckyDial = 2200,
    SpinDial = 2202,
    ClaimDialPrize = 2204,
    CompoundDialTicket = 2205,
    Incense = 2215,
    RefineIncense = 2217,
    PeachFeast = 2219,
    ClaimPeachFeast = 2221,
    ClaimIncenseGoods = 2223,
    Cornucopia = 2224,
    UseCornucopia = 2226,

    // Treasure boxes
    BoxBoard = 2400,
    OpenBox = 2402,
    ClaimBoxGoods = 2404,
    BoxFight = 2405,
    // The reply of this name is 2415, the number after BoxSecondExchange, while 2407 is the bare
    // acknowledgement BoxExchangeAck.
    BoxExchange = 2406,
    BoxMerchant = 2408,
    BuyBoxOffer = 2410,
    BoxSecondExchange = 2414,
    MakeBoxExchange = 2416,
    BoxPointsOffers = 2418,
    SpendBoxPoints = 2420,
    MoleGame = 2421,
    MoleGameHits = 2423,
    RenewBoxBoard = 2424,
    TodaysBoxShop = 2425,
    TodaysBoxExchanges = 2427,

    // Mine
    Mine = 2502,
    // PitCollected is 2507 and MiningStarted 2506, so the replies stand in the opposite order to
    // CollectPit and StartMining.
    CollectPit = 2504,
    StartMining = 2505,
    MineUpgradePreview = 2508,
    UpgradeMine = 2510,
    FinalPitOffer = 2512,
    BuyFinalPit = 2514,

    // The pavilion's tree
    Tree = 2600,
    ChargeTree = 2602,
    UpgradeTree = 2604,
    HarvestTree = 2606,
    TreeUpgradePreview = 2607,

    // Holy monsters
    Altar = 2700,
    HolyMonsters = 2702,
    ComposeHolyMonster = 2704,
    LevelUpHolyMonster = 2705,
    AltarUpgradePreview = 2706,
    UpgradeAltar = 2708,
    PlunderTargets = 2709,
    // LastAltarSlotBought is 2713, two higher, with the request PlaceOnAltar at 2712 between them.
    BuyLastAltarSlot = 2711,
    PlaceOnAltar = 2712,
    PlunderFight = 2714,
    StartHolyCountdown = 2715,
    // The two guided requests have no replies of their own names; the plain PlunderTargets and
    // HolyMonsters replies are 2710 and 2703.
    GuidedPlunderTargets = 2718,
    GuidedHolyMonsters = 2719,

    // Tower
    Tower = 2800,
    EnterTower = 2802,
    ContinueTower = 2804,
    BuyTowerBuff = 2806,
    // The reply of this name is 2805, three below the request.
    TowerBuffOffer = 2808,
    TowerFight = 2809,
    TowerRanking = 2810,

    // Tasks
    DailyTasks = 2903,
    RefreshDailyTasks = 2905,
    ChangeTask = 2906,
    ClaimTask = 2908,
    MainTasks = 2909,

    // Team dungeons
    EnterDungeonHall = 3000,
    // As a reply, 3001 is RoomList, which is also the number after EnterDungeonHall.
    MoreRooms = 3001,
    CreateRoom = 3002,
    TeamFight = 3005,
    MakeCaptain = 3006,
    KickMember = 3007,
    JoinRoom = 3008,
    LeaveRoom = 3009,
    LeaveDungeonHall = 3010,
    RoomHelpers = 3012,
    ChooseRoomHelper = 3014,
    StartTeam = 3015,
    TeamGains = 3016,

    // Chat
    EnterChat = 3100,
    Say = 3102,
    LeaveChat = 3103,
};

/// What a server sends, as an answer or unasked.
enum class Reply : std::uint16_t {
    // Accounts and roles
    NoRoleYet = 1001,
    // An enum with a fixed underlying type can hold any 16-bit number, so a switch over a received
    // id must expect values that have no name here.
    RandomName = 1003,
    RoleCreated = 1005,
    GameLogin = 1007,
    AccountLogin = 1016,
    QuickLogin = 1030,

    // The player's record and packs
    Formation = 1008,
    SkillPack = 1009,
    EquipPack = 1010,
    GoodsPack = 1011,
    CardPack = 1012,
    DownloadEnd = 1013,
    SoulPack = 1023,
    HolyMonsterPack = 1024,
    BaseSkillPack = 1025,
    Badges = 1027,
    GoodsGained = 1901,
    PlayerUpdate = 1903,
    Prompt = 1908,
    Vitality = 1926,
    // Numbered right after MainTasks, 2910, although it is grouped with the gains of goods.
    GoodsAndLevelGained = 2911,
    FragmentPack = 3300,

    // Card growth
    CardTrained = 1101,
    CardLevelledUp = 1104,
    CardQualityPreview = 1106,
    CardQualityRaised = 1108,
    PotentialAdded = 1110,
    CardResolved = 1116,
    CardAdvancePreview = 1118,
    CardAdvanced = 1120,
    StarTree = 1127,
    SkillUpgraded = 1201,
    SkillUpgradePreview = 1205,
    EquipAdvancePreview = 1305,
    EquipAdvanced = 1307,
    SoulTracks = 1501,
    SoulsRefined = 1503,

    // Line-up and handbook
    Handbook = 1112,
    CardCombined = 1114,
    Helpers = 1122,
    CardUpdates = 1126,

    // Backpack
    SkillSold = 1203,
    EquipStrengthened = 1301,
    EquipSold = 1303,
    StrengthenPreview = 1309,
    GoodsSold = 2301,
    FragmentsSold = 3302,

    // Friends
    FriendList = 1601,
    RecommendedPlayers = 1603,
    FriendRequests = 1605,
    FriendshipAsked = 1606,
    FriendReward = 1609,
    FriendRequestAnswered = 1610,
    PlayerLineup = 1612,
    FriendHome = 1614,
    FriendRemoved = 1617,
    FriendMessages = 1619,
    MessageLeft = 1621,

    // Shops and payment
    DrawOffers = 1701,
    CardsDrawn = 1703,
    ItemStore = 1705,
    PrestigeShop = 1708,
    VipGiftPreview = 1914,
    PaymentOrder = 3201,
    RechargeOffers = 3205,

    // Stages and fights
    StartReplay = 1006,
    StageList = 1801,
    FightResult = 1805,
    FightTeams = 1814,
    FightRounds = 1815,
    AreaEntered = 1904,
    AreaOpened = 1906,
    // No request has this name; the one next to it in number is ClaimMapTask, 2902.
    MapTask = 2901,

    // Mail and rankings
    PlunderMessages = 1912,
    ArenaRanking = 1918,
    PowerRanking = 1920,
    PrestigeRanking = 1922,
    // No request has this name, and 1923 is in neither enum.
    TreasureRanking = 1924,
    Mail = 1928,

    // Arena
    ArenaChallengers = 2000,
    ArenaChallengeOffer = 2006,
    ArenaDailyAwards = 2010,
    ArenaWeeklyAwards = 2012,
    ArenaAwardPreview = 2014,
    ArenaChallengesBought = 2017,

    // Rewards and activities
    ActivityDungeons = 1807,
    RewardList = 2105,
    LuckyDial = 2201,
    DialSpun = 2203,
    DialTicketCompounded = 2206,
    DailyGoods = 2214,
    Incense = 2216,
    IncenseRefined = 2218,
    PeachFeast = 2220,
    PeachFeastClaimed = 2222,
    Cornucopia = 2225,

    // Treasure boxes
    BoxBoard = 2401,
    BoxOpened = 2403,
    BoxMerchant = 2409,
    BoxExchange = 2415,
    BoxExchangeMade = 2417,
    BoxPointsOffers = 2419,
    MoleGame = 2422,
    TodaysBoxShop = 2426,
    TodaysBoxExchanges = 2428,

    // Mine
    Mine = 2503,
    MiningStarted = 2506,
    PitCollected = 2507,
    MineUpgradePreview = 2509,
    FinalPitOffer = 2513,
    FinalPitBought = 2515,

    // The pavilion's tree
    Tree = 2601,
    TreeCharged = 2603,
    TreeUpgraded = 2605,
    TreeUpgradePreview = 2608,

    // Holy monsters
    Altar = 2701,
    HolyMonsters = 2703,
    AltarUpgradePreview = 2707,
    PlunderTargets = 2710,
    LastAltarSlotBought = 2713,
    HolyCountdown = 2716,
    Truce = 2717,

    // Tower
    Tower = 2801,
    TowerFloor = 2803,
    TowerBuffOffer = 2805,
    TowerBuffBought = 2807,
    TowerRanking = 2811,

    // Tasks
    DailyTasks = 2904,
    TaskChanged = 2907,
    MainTasks = 2910,

    // Team dungeons
    RoomList = 3001,
    RoomInfo = 3003,
    RoomMembers = 3004,
    RoomChanged = 3011,
    RoomHelpers = 3013,
    TeamGains = 3016,

    // Chat
    Chat = 3101,

    // Acknowledgements: they end the wait and nothing of them is read
    DownloadAck = 1014,
    GuideStateAck = 1020,
    StageAck = 1803,
    SecondStageAck = 1804,
    PlayerAck = 1909,
    // Separate from the reply ArenaChallengers, which shares 2000 with its request.
    ArenaAck = 2001,
    ArenaFightAck = 2004,
    RewardAck = 2101,
    ClaimRewardAck = 2103,
    BoxExchangeAck = 2407,
    // 2500 is in neither enum, so this does not follow a request as UpgradeMineAck, 2511, follows
    // UpgradeMine, 2510.
    MineAck = 2501,
    UpgradeMineAck = 2511,
    PaymentAck = 3203,
};

/// Any received id up to this one reports a server error, which ends the game.
inline constexpr std::uint16_t kLastErrorId = 999;

}  // namespace tavik
