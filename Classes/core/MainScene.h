#pragma once

#include <string>
#include <vector>

#include "core/SceneRegistry.h"
#include "engine/Layer.h"

namespace tavik {

class CCardShow;
class CPackage;
class CPayDataList;
enum class FightType : std::uint8_t;
struct ARTICLEDATA;
struct BOXSHOPDATA;
struct MAINTOWNCONFIG;
struct PROPSTIPS;

/// The one scene of the game once a server is chosen. Every screen and popup is its child, opened by one of the
/// operations below. A name does not tell whether the operation replaces the current screen or adds to it: its body
/// does, in the feature's folder. Operations named after data make it unless the scene holds it already.
class CMainScene final : public Scene, public SceneRegistry {
public:
    static constexpr int kBackpackPriority = 90;

    CMainScene();

    bool init() override;
    /// Entering the stage connects to the chosen game server.
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

    /// Fades over to this scene and starts handling received messages.
    void replaceThis();
    void closeUpdate();
    /// Covers the game with a picture, and uncovers it.
    void onPause();
    void onResume();

    /// Frees the shared popups and forgets the screens.
    void setVarForNull();
    /// The start of every full-screen switch: `setVarForNull`, then all children go.
    void clearScreens();

    // Staged loading of the tables: core/TableLoading.cpp
    /// Starts the timer that keeps the loading screen's text in step.
    void openTimerRenewFontHint();
    /// Starts the timer that moves the loading bar on and in the end opens the town.
    void openLoadingEndTimer();
    void loadOftenPicture();
    void loadCardPlist();
    /// Drops the large pictures that the town does not need.
    void clearPicture();

    // Start-up and role creation: login/LoginOperations.cpp
    void replaceLoading();
    void replaceCartoon();
    void replaceSelectRole();
    void replaceSelectName();
    void replaceCutScene();
    void replaceLoginAccountError();
    /// Logs in again with the role just created.
    void replacedLoding(float delay);
    void storeCreateRoleData();
    /// While the login scene runs, the panel goes there.
    void replaceReconnect(ReconnectKind kind);

    // Town: town/TownOperations.cpp
    void replaceMainTown();
    /// The way back to the town from any screen.
    void replaceMain();
    /// Shows the player's current figures in the town's panel, or else in the item store.
    void ResetMenuData();
    void loadPlayerUpLvUi();
    /// Shows the level-up popup if the last fight left one owed.
    void isUpPlayerLv();
    void loadImproveFrame();
    /// Shows the ways of growing stronger if the last fight was lost.
    void loadOwedImproveFrame();
    void replaceAddNewFun(const MAINTOWNCONFIG& function);
    void replaceUpGradeMine(int level, std::uint32_t cost, std::uint32_t output, int requiredLevel);
    void replaceTreeUpLvUI();
    void exitFrameAffirm();

    // Battle: battle/BattleOperations.cpp
    /// Ends the battle at the end of the frame.
    void releaseFightManager();
    /// Starts the fight whose teams have arrived, unless one is running.
    void replaceFight(FightMode mode);
    void replaceFightSummary(bool won);
    void replaceFightOver(bool won, int count, FightType type);

    // Stages, world map and tower: stages/StageOperations.cpp
    void replaceAreaMap();
    void replaceTollgateList();
    void replaceTalk(int dialogueId, int mapId, int extra);
    void replaceMapTask(int taskId, bool finished);
    void replacePackageMsg(PackWarning mode, Node* sender);
    void nextTollgateFrame();
    void replaceTowerMainLayer();
    void replaceTower();
    void replaceTowerBuffUI();
    void replaceTowerRanking(CPackage& reply);

    // Card growth: cards/CardOperations.cpp
    void replaceUpgrade(int cardKey, GrowthEntrance entrance);
    void replaceAdvanced(int cardKey, GrowthEntrance entrance, int cardIdAfter);
    void loadCardAdvance();
    void replaceSkillUpGrade(CPackage& reply);
    void replaceForgeMonster(SoulHint hint, bool = false);
    /// The refinery of one soul track with its two pickers.
    void replaceForgeMonster_(int track);
    void replaceRoleImprove();
    /// Training is not open: this only says so.
    void replaceTrain(int cardKey, GrowthEntrance entrance);
    void replaceAddPotential(int cardKey);
    void replaceResolveCard();
    /// The popup stays empty until the resolving panel initialises it.
    void replaceCardSeparatePopup(const std::vector<ARTICLEDATA>& goods);

    // Line-up and handbook: lineup/LineupOperations.cpp
    void replaceCard(LineupMode mode);
    void replaceNewFormation();
    void replaceHelperUi(int cardKey, HelperEntrance entrance);
    void loadHandBookManage();
    void replaceNewCardMap(int kind);
    void replaceMapPopup(int cardId);
    void replaceMapPopup(int cardId, int handbookEntry);
    void replaceMapPopup(CCardShow& card);
    void replaceCardMapACG(int cardId);
    void loadHelperData();
    void loadCardMapData();

    // Backpack: backpack/BackpackOperations.cpp
    /// A picker opens over the current screen, and hides `hidden` while it is open.
    void replaceBackpack(BackpackTab pack, Node* hidden = nullptr, BackpackMode mode = BackpackMode::Browse,
                         int priority = kBackpackPriority);
    void replaceIntensifyEquip(int equipKey, float growth, int baseValue);
    void replaceItemTipsForSell(BackpackTab pack, int key);
    void sellGoodsFromBackpack(BackpackTab pack, int key);
    void replacePropsTips(const PROPSTIPS& tips);
    void replaceTispInfoUi(TipsKind kind, TipsItem item, int key, Node* hidden);

    // Holy monsters and altar: holy/HolyOperations.cpp
    void loadHolyUi(bool selectFirst);
    void loadAltar();
    void loadLoodChipUi(CPackage& reply);
    void loadAltarUi(CPackage& reply);
    void loadChangeMonsterUi();
    void loadRecoverVigorFrame();
    void loadNotFightFrame(TokenKind kind);
    void loadGroundChip(CPackage& reply);

    // Activities: events/ActivityOperations.cpp
    void loadActivityHall();
    void replaceHuodongListNew();
    void replaceGatherCowry();
    void replaceSusliks(int seconds, int hitsNeeded);
    void loadBurnUi(int period, bool canClaim, bool claimed);
    void loadBurnIncense(bool doneToday, int count, int limit);
    void closeBurnUi();
    /// Empties the scene and makes fresh data for the dial.
    void luckDialAllData();
    void replaceDial();

    // Rewards, tasks and tutorial: events/RewardOperations.cpp
    void replaceGiftBag();
    /// Makes a viewer that lasts to the end of the frame.
    void loadVipGiftInfo();
    void replaceRewardLayer();
    void replaceTaskManage();
    void taskData();
    void replaceXuMiBeadPilot();
    /// Shows one step of a tutorial, in place of any other.
    void loadPilotUi(int pilotId, int step, bool swallow);
    void closePilotUi();
    void loadPilotData();

    // Shops and payment: shop/ShopOperations.cpp
    void shopManage(ShopTab tab);
    void replaceShopMainUI();
    void playAnimation();
    void replaceStoreUI();
    void replaceStoreBuy(int goodsId);
    void exchangePrestige();
    void replacePay(const CPayDataList& offers);
    void replacePay(float price, int amount, const std::string& description, const std::string& orderId, PayKind kind);
    void replacePayType(int value);

    // Treasure boxes: shop/BoxOperations.cpp
    void rePlaceBoxSystem();
    void loadBoxMerchant();
    void loadBoxExchangeShop();
    void loadBoxNotOne();
    void loadBoxFightRequestUi();
    void loadBoxKeyChangeUi();
    void loadBoxTodayList();
    void loadShopBuyFrame(const BOXSHOPDATA& offer, float maxAmount);
    void boxStoreData();

    // Friends: social/FriendOperations.cpp
    void replaceFriendManage();
    void loadPlayerListUi();
    void loadRecommendListUi();
    void loadApplyListUi();
    void friendMessage(int friendId);
    void friendData();

    // Chat: social/ChatOperations.cpp
    void replaceWorldChatRoom(ChatEntrance entrance);
    void chatData();

    // Team dungeons: social/TeamOperations.cpp
    void replaceFormATeamManage(int dungeonId);
    void loadTeamFriend(int place);
    void ectypeData();
    void loadEctypeXLM();

    // Arena and rankings: pvp/ArenaOperations.cpp
    void replaceArena();
    void loadDefierData();
    /// The boards lie in a layer of their own, which keeps touches from the screen beneath.
    void replaceRankingList();
    void closeRankingList();

    // Mine and mail: pvp/MineOperations.cpp
    void replaceOreUI();
    void replaceFinalPit(std::uint32_t price);
    void replacePlunderMessageUI();
    void mailOrMessageData();

    // Hooks without effect
    void replaceFriendHomeUI() {}
    void replacePkRank() {}
    void upDataPlayerData() {}
    void receiveBuyState(bool& /*bought*/) {}

private:
    void UpdateTime();
    void countOneSecond();
    void Loading();
    void LoadingEnd();
    void MainLayerStart();

    int m_fastTicks = 0;  ///< calls of UpdateTime since it last counted a second
    Weak<Layer> m_pRankingHolder;
};

/// The game's scene, on stage or not.
CMainScene& scene();

/// The analytics hook. This edition records nothing.
inline void statisticalData(std::string_view /*event*/, std::string_view /*detail*/, int /*number*/) {}

}  // namespace tavik
