#include "core/MainScene.h"
#include "core/NotBuiltYet.h"
#include "data/RankingData.h"
#include "net/Connecter.h"

namespace tavik {
namespace {

void showRanking(CPackage& message) {
    CRankingData::Get()->copyPackage(message);
    scene().replaceRankingList();
}

}  // namespace

void CConnecter::onArenaChallengers(CPackage&) {
    notBuiltYet("CDefierData::receiveDefierList(message), if the scene holds that data");
}

void CConnecter::onArenaChallengeOffer(CPackage&) {
    notBuiltYet("CDefierData::receiveBuyFightNumberUi(message), if the scene holds that data");
}

void CConnecter::onArenaDailyAwards(CPackage&) {
    notBuiltYet("CDefierData::receiveEveryDayAwardData(message), if the scene holds that data");
}

void CConnecter::onArenaWeeklyAwards(CPackage&) {
    notBuiltYet("CDefierData::receiveWeekAwardData(message), if the scene holds that data");
}

void CConnecter::onArenaChallengesBought(CPackage&) {
    notBuiltYet("CDefierData::receiveBuyFightNumberRespond(message), if the scene holds that data");
}

void CConnecter::arenaRankData(CPackage& message) {
    showRanking(message);
}

void CConnecter::powerRankData(CPackage& message) {
    showRanking(message);
}

void CConnecter::reputationRankData(CPackage& message) {
    showRanking(message);
}

void CConnecter::treasureRankData(CPackage& message) {
    showRanking(message);
}

}  // namespace tavik
