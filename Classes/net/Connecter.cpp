/*
 * Takes in the messages that come from the server and hands each to the member function meant for
 * it. AnalysisPackage is the entry: it reads the id from the head, treats the low ids as a fatal
 * error, clears the wait display where the id calls for it, and then runs the handler that
 * handlerOf finds in a fixed table. While m_accepting is false nothing gets past the first check,
 * and abandon puts it in that state after closing the connection. Handlers return nothing, so what
 * they learn reaches the game by their own doing.
 */
#include "net/Connecter.h"

#include <algorithm>

#include "core/MainScene.h"
#include "core/Ui.h"
#include "data/AppDataRecive.h"
#include "engine/Log.h"
#include "net/Request.h"
#include "widgets/ProcessLayer.h"

namespace tavik {

void CConnecter::AnalysisPackage(CPackage& message) {
    // Comes before the head is read, so a message dropped here is not logged and cannot bring up
    // the error panel a second time after abandon.
    if (!m_accepting) {
        return;
    }
    const std::uint16_t id = message.readHead();
    logLine("msg = ", id, "\n");
    // The bound itself counts as an error. Such an id never gets as far as the table, so a route
    // for an id in this range would have no effect.
    if (id <= kLastErrorId) {
        abandon();  // before the prompt, which the switch to the panel would remove
        prompt(text("P_SERROR"));
        return;
    }
    // Decided by the id alone and done ahead of the lookup, so even a reply without a handler can
    // end the wait. It also has to come before the handler runs: if that sends a request of its
    // own with a wait display, freeing the instance afterwards would take the new display away.
    if (CAppDataRecive::getIsNeedToDelCircle(id)) {
        CProcessLayer::freeInstance();
    }
    // Reply{id} accepts a number that has no enumerator; it then matches no route and the lookup
    // gives null. The test is needed because calling through a null member pointer is undefined
    // behaviour.
    if (const Handler handler = handlerOf(Reply{id})) {
        (this->*handler)(message);
    }
}

void CConnecter::abandon() {
    Close();
    // Any message that is still delivered after the close is dropped from here on, rather than
    // handled behind the reconnect panel. The flag stays down until SetNetState(true) is called.
    SetNetState(false);
    scene().replaceReconnect(ReconnectKind::ConnectionLost);
}

// Only asks. The record comes back as a message of its own, which the table sends from
// Reply::PlayerUpdate to ApUpdatePackage, so a caller must not count on new data right after this
// call.
void CConnecter::ReqPlayerData() {
    request(Request::PlayerUpdate).sendAndWait();
}

// Finds a handler by comparing the id with one route after another. It can be static because the
// table holds pointers to member functions, not bound calls: the caller supplies the object. A new
// kind of reply needs an enumerator, a declared handler and a row in the table; without the row no
// handler runs for it.
CConnecter::Handler CConnecter::handlerOf(Reply id) {
    struct Route {
        Reply id;
        Handler handler;
    };
    // Built at compile time and shared by all calls. The order of the rows does not matter as long
    // as each id appears once; of two rows with the same id the first would win. Ids may share a
    // handler, as AreaEntered and AreaOpened do with ApOpenMap; no argument besides the message
    // then tells it which of them arrived.
    static constexpr Route kRoutes[] = {
        {Reply::NoRoleYet, &CConnecter::ApLoginCreatePackage},
        {Reply::RandomName, &CConnecter::ApRnadNamePackage},
        {Reply::RoleCreated, &CConnecter::ApCreateRolePackage},
        {Reply::GameLogin, &CConnecter::ApLoginAckPackage},
        {Reply::Tree, &CConnecter::ApTree},
        {Reply::ItemStore, &CConnecter::ItemStorePackage},
        {Reply::SkillPack, &CConnecter::ApSkillPackage},
        {Reply::EquipPack, &CConnecter::ApEquipPackage},
        {Reply::GoodsPack, &CConnecter::ApArticlePackage},
        {Reply::SoulPack, &CConnecter::ApSoulPackage},
        {Reply::HolyMonsterPack, &CConnecter::ApHolyMonsterPackage},
        {Reply::BaseSkillPack, &CConnecter::ApBaseSkillPackage},
        {Reply::CardPack, &CConnecter::ApCardListPackage},
        {Reply::PlayerUpdate, &CConnecter::ApUpdatePackage},
        {Reply::FragmentPack, &CConnecter::ApBrispaPackage},
        {Reply::DownloadEnd, &CConnecter::ApLoginEndPackage},

        {Reply::GoodsGained, &CConnecter::getGoodshuDispose},
        {Reply::GoodsAndLevelGained, &CConnecter::receiveUpLvData},
        {Reply::RewardList, &CConnecter::newDailyReward},
        {Reply::Vitality, &CConnecter::getVitData},
        {Reply::Badges, &CConnecter::getMsgNum},
        {Reply::Chat, &CConnecter::getWorldChatMsg},

        {Reply::AccountLogin, &CConnecter::onAccountLogin},
        {Reply::QuickLogin, &CConnecter::onQuickLogin},

        {Reply::TreeCharged, &CConnecter::ApTreeCharge},
        {Reply::TreeUpgraded, &CConnecter::ApTreeUpLv},
        {Reply::TreeUpgradePreview, &CConnecter::ApTreeUpLvUI},
        {Reply::MineUpgradePreview, &CConnecter::ApUpgradeMine},
        {Reply::Prompt, &CConnecter::onPrompt},

        {Reply::StartReplay, &CConnecter::onStartReplay},
        {Reply::FightTeams, &CConnecter::ApFightTeamPackage},
        {Reply::FightRounds, &CConnecter::getFightDataPackage},
        {Reply::FightResult, &CConnecter::ApFightGainPackage},

        {Reply::StageList, &CConnecter::onStageList},
        {Reply::AreaEntered, &CConnecter::ApOpenMap},
        {Reply::AreaOpened, &CConnecter::ApOpenMap},
        {Reply::MapTask, &CConnecter::mapTaskData},
        {Reply::Tower, &CConnecter::TowerPackage},
        {Reply::TowerFloor, &CConnecter::TowerCellPackage},
        {Reply::TowerBuffOffer, &CConnecter::TowerBuffPackage},
        {Reply::TowerBuffBought, &CConnecter::TowerAddBuffPackage},
        {Reply::TowerRanking, &CConnecter::onTowerRanking},

        {Reply::CardTrained, &CConnecter::ApCardTrainPackage},
        {Reply::CardLevelledUp, &CConnecter::onCardLevelledUp},
        {Reply::CardQualityPreview, &CConnecter::onCardQualityPreview},
        {Reply::CardQualityRaised, &CConnecter::ApCardUpQualityPackage},
        {Reply::PotentialAdded, &CConnecter::ApAddPotentialPkg_},
        {Reply::CardResolved, &CConnecter::CardSeparate},
        {Reply::CardAdvancePreview, &CConnecter::onAdvancePreview},
        {Reply::EquipAdvancePreview, &CConnecter::onAdvancePreview},
        {Reply::CardAdvanced, &CConnecter::onCardAdvanced},
        {Reply::EquipAdvanced, &CConnecter::onEquipAdvanced},
        {Reply::StarTree, &CConnecter::receiveRoleImprove},
        {Reply::SkillUpgraded, &CConnecter::ApSkillUpPackage},
        {Reply::SkillUpgradePreview, &CConnecter::onSkillUpgradePreview},
        {Reply::SoulTracks, &CConnecter::ApForgeMonsterPkg},
        {Reply::SoulsRefined, &CConnecter::ApForgeMonsterPkg_},

        {Reply::Formation, &CConnecter::onFormation},
        {Reply::Helpers, &CConnecter::onHelpers},
        {Reply::CardUpdates, &CConnecter::onCardUpdates},
        {Reply::Handbook, &CConnecter::CardMapPackage},
        {Reply::CardCombined, &CConnecter::CardComposite},

        {Reply::SkillSold, &CConnecter::ApSkillSellPkg_},
        {Reply::EquipSold, &CConnecter::ApSkillSellPkg_},
        {Reply::GoodsSold, &CConnecter::onGoodsSold},
        {Reply::FragmentsSold, &CConnecter::onFragmentsSold},
        {Reply::StrengthenPreview, &CConnecter::onStrengthenPreview},
        {Reply::EquipStrengthened, &CConnecter::onEquipStrengthened},

        {Reply::Altar, &CConnecter::onAltar},
        {Reply::HolyMonsters, &CConnecter::onHolyMonsters},
        {Reply::AltarUpgradePreview, &CConnecter::onAltarUpgradePreview},
        {Reply::PlunderTargets, &CConnecter::onPlunderTargets},
        {Reply::LastAltarSlotBought, &CConnecter::onLastAltarSlotBought},
        {Reply::HolyCountdown, &CConnecter::onHolyCountdown},
        {Reply::Truce, &CConnecter::onTruce},

        {Reply::ActivityDungeons, &CConnecter::ApActivityMapPackage},
        {Reply::VipGiftPreview, &CConnecter::onGiftPreview},
        {Reply::ArenaAwardPreview, &CConnecter::onGiftPreview},
        {Reply::LuckyDial, &CConnecter::onLuckyDial},
        {Reply::DialSpun, &CConnecter::onDialSpun},
        {Reply::DialTicketCompounded, &CConnecter::onDialTicketCompounded},
        {Reply::DailyGoods, &CConnecter::onDailyGoods},
        {Reply::Incense, &CConnecter::onIncense},
        {Reply::IncenseRefined, &CConnecter::onIncenseRefined},
        {Reply::PeachFeast, &CConnecter::onPeachFeast},
        {Reply::PeachFeastClaimed, &CConnecter::onPeachFeastClaimed},
        {Reply::Cornucopia, &CConnecter::onCornucopia},
        {Reply::MoleGame, &CConnecter::onMoleGame},

        {Reply::DailyTasks, &CConnecter::onDailyTasks},
        {Reply::TaskChanged, &CConnecter::onTaskChanged},
        {Reply::MainTasks, &CConnecter::onMainTasks},

        {Reply::DrawOffers, &CConnecter::onDrawOffers},
        {Reply::CardsDrawn, &CConnecter::onCardsDrawn},
        {Reply::PrestigeShop, &CConnecter::onPrestigeShop},
        {Reply::RechargeOffers, &CConnecter::replacePayList},
        {Reply::PaymentOrder, &CConnecter::getOrderId},

        {Reply::BoxBoard, &CConnecter::onBoxBoard},
        {Reply::BoxOpened, &CConnecter::onBoxOpened},
        {Reply::BoxExchangeMade, &CConnecter::onBoxExchangeMade},
        {Reply::BoxMerchant, &CConnecter::onBoxMerchant},
        {Reply::BoxExchange, &CConnecter::onBoxExchange},
        {Reply::BoxPointsOffers, &CConnecter::onBoxPointsOffers},
        {Reply::TodaysBoxShop, &CConnecter::onTodaysBoxShop},
        {Reply::TodaysBoxExchanges, &CConnecter::onTodaysBoxExchanges},

        {Reply::FriendList, &CConnecter::onFriendList},
        {Reply::RecommendedPlayers, &CConnecter::onRecommendedPlayers},
        {Reply::FriendRequests, &CConnecter::onFriendRequests},
        {Reply::PlayerLineup, &CConnecter::onPlayerLineup},
        {Reply::FriendHome, &CConnecter::onFriendHome},
        {Reply::FriendRemoved, &CConnecter::onFriendRemoved},
        {Reply::FriendMessages, &CConnecter::onFriendMessages},
        {Reply::MessageLeft, &CConnecter::onMessageLeft},
        {Reply::FriendshipAsked, &CConnecter::onFriendshipAsked},
        {Reply::FriendReward, &CConnecter::onFriendReward},
        {Reply::FriendRequestAnswered, &CConnecter::onFriendRequestAnswered},

        {Reply::RoomList, &CConnecter::onRoomList},
        {Reply::RoomInfo, &CConnecter::onRoomInfo},
        {Reply::RoomMembers, &CConnecter::onRoomMembers},
        {Reply::RoomChanged, &CConnecter::onRoomChanged},
        {Reply::RoomHelpers, &CConnecter::onRoomHelpers},
        {Reply::TeamGains, &CConnecter::onTeamGains},

        {Reply::ArenaChallengers, &CConnecter::onArenaChallengers},
        {Reply::ArenaChallengeOffer, &CConnecter::onArenaChallengeOffer},
        {Reply::ArenaDailyAwards, &CConnecter::onArenaDailyAwards},
        {Reply::ArenaWeeklyAwards, &CConnecter::onArenaWeeklyAwards},
        {Reply::ArenaChallengesBought, &CConnecter::onArenaChallengesBought},
        {Reply::ArenaRanking, &CConnecter::arenaRankData},
        {Reply::PowerRanking, &CConnecter::powerRankData},
        {Reply::PrestigeRanking, &CConnecter::reputationRankData},
        {Reply::TreasureRanking, &CConnecter::treasureRankData},

        {Reply::Mine, &CConnecter::OrePackage},
        {Reply::MiningStarted, &CConnecter::minePackage},
        {Reply::PitCollected, &CConnecter::mineGetPackage},
        {Reply::FinalPitOffer, &CConnecter::onFinalPitOffer},
        {Reply::FinalPitBought, &CConnecter::onFinalPitBought},

        {Reply::PlunderMessages, &CConnecter::onPlunderMessages},
        {Reply::Mail, &CConnecter::onMail},
    };
    // The projection makes the search compare the ids alone. With no match it returns the end of
    // the array, which must not be dereferenced, hence the test before the handler is read.
    const Route* route = std::ranges::find(kRoutes, id, &Route::id);
    return route != std::end(kRoutes) ? route->handler : nullptr;
}

}  // namespace tavik
