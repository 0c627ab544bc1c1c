#pragma once

#include <map>
#include "core/ScreenArguments.h"

#include "net/Connector.h"
#include "net/MessageIds.h"
#include "net/PageBound.h"

namespace tavik {

/// The game's connector: routes each received message to its handler. Screens send through net/Request.h instead.
///
/// A reply may arrive after its screen has closed: handlers store what they can and skip what is absent.
class CConnecter final : public IConnector {
public:
    void AnalysisPackage(CPackage& message) override;

    /// While it does not accept, every received message is dropped.
    void SetNetState(bool accepting) { m_accepting = accepting; }
    /// Gives the connection up and shows the panel that leads out of the game.
    void abandon();

    /// Whether the login download is under way, during which each reply asks for the next part.
    bool GetLoginFlag() const { return m_loading; }

    /// Asks for the player's record, with the wait spinner.
    void ReqPlayerData();

    /// The count of pages of a list that the server sends in pages (see askForNextPage).
    CPageBound& pagesOf(Reply list) { return m_pages.try_emplace(list, list).first->second; }

private:
    using Handler = void (CConnecter::*)(CPackage&);

    /// Null for acknowledgements and unknown ids.
    static Handler handlerOf(Reply id);

    // Role creation and the login download: replies/DownloadReplies.cpp
    void ApLoginCreatePackage(CPackage& message);
    void ApRnadNamePackage(CPackage& message);
    void ApCreateRolePackage(CPackage& message);
    void ApLoginAckPackage(CPackage& message);
    void ApTree(CPackage& message);
    void ItemStorePackage(CPackage& message);
    void ApSkillPackage(CPackage& message);
    void ApEquipPackage(CPackage& message);
    void ApArticlePackage(CPackage& message);
    void ApSoulPackage(CPackage& message);
    void ApHolyMonsterPackage(CPackage& message);
    void ApBaseSkillPackage(CPackage& message);
    void ApCardListPackage(CPackage& message);
    void ApTeamInfoPackage(CPackage& message);
    void ApUpdatePackage(CPackage& message);
    void ApBrispaPackage(CPackage& message);
    void ApLoginEndPackage(CPackage& message);

    // Gains, rewards, counters and chat: replies/GainReplies.cpp
    void getGoodshuDispose(CPackage& message);
    void receiveUpLvData(CPackage& message);
    void ApFriendReward(CPackage& message);
    void newDailyReward(CPackage& message);
    void getVitData(CPackage& message);
    void getMsgNum(CPackage& message);
    void getWorldChatMsg(CPackage& message);
    void SignInAwardData(CPackage& message);
    void openServiceAwardData(CPackage& message);
    void levelAwardData(CPackage& message);
    void ApOpenReward();

    // The account server: replies/AccountReplies.cpp
    void onAccountLogin(CPackage& message);
    void onQuickLogin(CPackage& message);

    // The town: the tree, and prompts from the server: replies/TownReplies.cpp
    void ApTreeCharge(CPackage& message);
    void ApTreeUpLv(CPackage& message);
    void ApTreeUpLvUI(CPackage& message);
    void ApTreeGain();
    void ApUpgradeMine(CPackage& message);
    void onPrompt(CPackage& message);

    // Fights: replies/FightReplies.cpp
    void onStartReplay(CPackage& message);
    void ApFightTeamPackage(CPackage& message);
    void getFightDataPackage(CPackage& message);
    void ApFightGainPackage(CPackage& message);

    // Stages, the world map and the tower: replies/StageReplies.cpp
    void onStageList(CPackage& message);
    void ApOpenMap(CPackage& message);
    void mapTaskData(CPackage& message);
    void TowerPackage(CPackage& message);
    void TowerCellPackage(CPackage& message);
    void TowerBuffPackage(CPackage& message);
    void TowerAddBuffPackage(CPackage& message);
    void onTowerRanking(CPackage& message);

    // Card growth: replies/CardReplies.cpp
    void ApCardTrainPackage(CPackage& message);
    void ApCardUpgradePackage(CPackage& message);
    void onCardLevelledUp(CPackage& message);
    void onCardQualityPreview(CPackage& message);
    void ApCardUpQualityPackage(CPackage& message);
    void ApAddPotentialPkg_(CPackage& message);
    void CardSeparate(CPackage& message);
    void onAdvancePreview(CPackage& message);
    void onCardAdvanced(CPackage& message);
    void onEquipAdvanced(CPackage& message);
    void receiveRoleImprove(CPackage& message);
    void ApSkillUpPackage(CPackage& message);
    void onSkillUpgradePreview(CPackage& message);
    void ApForgeMonsterPkg(CPackage& message);
    void ApForgeMonsterPkg_(CPackage& message);

    // Line-up, helpers and handbook: replies/LineupReplies.cpp
    void onFormation(CPackage& message);
    void onHelpers(CPackage& message);
    void receiveCardDataUpdata(CPackage& message);
    void onCardUpdates(CPackage& message);
    void CardMapPackage(CPackage& message);
    void CardComposite(CPackage& message);

    // Selling and strengthening: replies/BackpackReplies.cpp
    void ApSkillSellPkg_(CPackage& message);
    void ApEquipSellPkg_(CPackage& message);
    void ApItemSellPkg_(CPackage& message, BackpackTab pack);
    void onGoodsSold(CPackage& message);
    void onFragmentsSold(CPackage& message);
    void onStrengthenPreview(CPackage& message);
    void onEquipStrengthened(CPackage& message);

    // Holy monsters and the altar: replies/HolyReplies.cpp
    void onAltar(CPackage& message);
    void onHolyMonsters(CPackage& message);
    void onAltarUpgradePreview(CPackage& message);
    void onPlunderTargets(CPackage& message);
    void onLastAltarSlotBought(CPackage& message);
    void onHolyCountdown(CPackage& message);
    void onTruce(CPackage& message);

    // Activities and gift bags: replies/ActivityReplies.cpp
    void ApActivityMapPackage(CPackage& message);
    void onGiftPreview(CPackage& message);
    void onLuckyDial(CPackage& message);
    void onDialSpun(CPackage& message);
    void onDialTicketCompounded(CPackage& message);
    void onDailyGoods(CPackage& message);
    void onIncense(CPackage& message);
    void onIncenseRefined(CPackage& message);
    void onPeachFeast(CPackage& message);
    void onPeachFeastClaimed(CPackage& message);
    void onCornucopia(CPackage& message);
    void onMoleGame(CPackage& message);

    // Tasks: replies/TaskReplies.cpp
    void onDailyTasks(CPackage& message);
    void onTaskChanged(CPackage& message);
    void onMainTasks(CPackage& message);

    // Shops and payment: replies/ShopReplies.cpp
    void onDrawOffers(CPackage& message);
    void onCardsDrawn(CPackage& message);
    void onPrestigeShop(CPackage& message);
    void replacePayList(CPackage& message);
    void getOrderId(CPackage& message);

    // Treasure boxes: replies/BoxReplies.cpp
    void onBoxBoard(CPackage& message);
    void onBoxOpened(CPackage& message);
    void onBoxExchangeMade(CPackage& message);
    void onBoxMerchant(CPackage& message);
    void onBoxExchange(CPackage& message);
    void onBoxPointsOffers(CPackage& message);
    void onTodaysBoxShop(CPackage& message);
    void onTodaysBoxExchanges(CPackage& message);

    // Friends: replies/FriendReplies.cpp
    void onFriendList(CPackage& message);
    void onRecommendedPlayers(CPackage& message);
    void onFriendRequests(CPackage& message);
    void onPlayerLineup(CPackage& message);
    void onFriendHome(CPackage& message);
    void onFriendRemoved(CPackage& message);
    void onFriendMessages(CPackage& message);
    void onMessageLeft(CPackage& message);
    void onFriendshipAsked(CPackage& message);
    void onFriendReward(CPackage& message);
    void onFriendRequestAnswered(CPackage& message);

    // Team dungeons: replies/TeamReplies.cpp
    void onRoomList(CPackage& message);
    void onRoomInfo(CPackage& message);
    void onRoomMembers(CPackage& message);
    void onRoomChanged(CPackage& message);
    void onRoomHelpers(CPackage& message);
    void onTeamGains(CPackage& message);

    // The arena and the rankings: replies/ArenaReplies.cpp
    void onArenaChallengers(CPackage& message);
    void onArenaChallengeOffer(CPackage& message);
    void onArenaDailyAwards(CPackage& message);
    void onArenaWeeklyAwards(CPackage& message);
    void onArenaChallengesBought(CPackage& message);
    void arenaRankData(CPackage& message);
    void powerRankData(CPackage& message);
    void reputationRankData(CPackage& message);
    void treasureRankData(CPackage& message);

    // The mine: replies/MineReplies.cpp
    void OrePackage(CPackage& message);
    void minePackage(CPackage& message);
    void mineGetPackage(CPackage& message);
    void onFinalPitOffer(CPackage& message);
    void onFinalPitBought(CPackage& message);

    // Mail: replies/MailReplies.cpp
    void onPlunderMessages(CPackage& message);
    void onMail(CPackage& message);

    bool m_loading = false;
    bool m_accepting = true;
    std::uint16_t m_fightPage = 1;  ///< the last page received of a replay's rounds
    std::map<Reply, CPageBound> m_pages;
};

}  // namespace tavik
