/*
 * Handles the arena's replies and the four ranking lists. The arena handlers pass the message to
 * the challenger data that the scene holds, and do nothing when there is none. The rankings share
 * one data object and one screen, so each new ranking is shown through the same helper.
 */
#include "core/MainScene.h"
#include "data/DefierData.h"
#include "data/RankingData.h"
#include "net/Connecter.h"

namespace tavik {
namespace {

void showRanking(CPackage& message) {
    // The data is filled before the screen is opened, so that the new list is in place when the
    // screen is built.
    CRankingData::Get()->copyPackage(message);
    scene().replaceRankingList();
}

}  // namespace

void CConnecter::onArenaChallengers(CPackage& message) {
    // This handler does not create the data, so a reply that comes without it is left unread.
    if (const auto data = scene().shareDefierData()) {
        data->receiveDefierList(message);
    }
}

void CConnecter::onArenaChallengeOffer(CPackage& message) {
    if (const auto data = scene().shareDefierData()) {
        data->receiveBuyFightNumberUi(message);
    }
}

void CConnecter::onArenaDailyAwards(CPackage& message) {
    if (const auto data = scene().shareDefierData()) {
        data->receiveEveryDayAwardData(message);
    }
}

void CConnecter::onArenaWeeklyAwards(CPackage& message) {
    if (const auto data = scene().shareDefierData()) {
        data->receiveWeekAwardData(message);
    }
}

void CConnecter::onArenaChallengesBought(CPackage& message) {
    if (const auto data = scene().shareDefierData()) {
        data->receiveBuyFightNumberRespond(message);
    }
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
