/*
 * Leads the player through the tutorial in the town. _newFunction() runs early in init() and
 * prepares the screen for a function that has just opened, while _processPilot() runs after the
 * last button is loaded, because the guide raises buttons that must exist by then. The main guide
 * follows player().guideStep, the friends and altar guides follow player().guideState, and the
 * light hints follow the scene's weak guide. All of them show their text through showPilot().
 */
#include <optional>

#include "core/MainScene.h"
#include "data/Backpacks.h"
#include "data/CardManager.h"
#include "events/PilotManager.h"
#include "holy/ReceiveHolyMonsterAllData.h"
#include "net/Request.h"
#include "town/MainTownLayer.h"

namespace tavik {
namespace {

// The steps of the main guide that begin in the town. Each is also the id of its pilot in the tutorial script.
enum GuideStep {
    // The steps count up from 6 to 16 without gaps. _guidanceJudge() moves on by adding 1, so
    // their order here is the order of the guide.
    kFirstStage = 6,
    kRecruitCard,
    kPlaceCard,
    kSecondStage,
    kWearEquipment,
    kStrengthenEquipment,
    kThirdStage,
    kLevelCard,
    kFourthStage,
    kFifthStage,
    kClaimTask,
};

enum Pilot { kFriendsPilot = 80, kAltarPilot = 120, kMinePilot = 2003, kPavilionPilot = 2006 };

constexpr int kHeroPlace = 2;
constexpr int kStartingCards = 2;

// Tells whether the player has already reached a step's goal unaided. Only the card and the first
// piece of equipment at one place of the formation are looked at. The stage steps and the task
// step are never done by this test.
bool isDoneAlready(int step) {
    const FORMATION_PLAYER& hero = *CUser::Get()->GetFormation(kHeroPlace);
    const int weaponKey = hero.equipKeys[0];
    switch (step) {
        case kRecruitCard: return player().cardCount > kStartingCards;
        case kPlaceCard: return CCardManager::Get()->GetFightNumber() > kStartingCards;
        case kWearEquipment: return weaponKey != kNoKey;
        case kStrengthenEquipment: {
            const EQUIPDATA* weapon = CUser::Get()->GetEquipPackMap().find(weaponKey);
            // A new weapon at level 1 doesn't count as strengthened, and the card below is judged
            // the same way.
            return weapon && weapon->level > 1;
        }
        case kLevelCard: {
            const CARDDATA* card = CUser::Get()->GetCardPackMap().find(hero.cardKey);
            return card && card->level > 1;
        }
        default: return false;
    }
}

void _guidanceJudge() {
    // Several steps can be skipped at once: at step 10 with a level 2 weapon worn, the step goes
    // to 11 and then 12, where it stops. The loop ends because stage steps are never reported as
    // done.
    while (isDoneAlready(player().guideStep)) {
        ++player().guideStep;
    }
}

std::optional<TownId> targetOf(int step) {
    switch (step) {
        case kFirstStage:
        case kSecondStage:
        case kThirdStage:
        case kFourthStage:
        case kFifthStage: return TownId::Fight;
        case kRecruitCard: return TownId::Recruit;
        case kPlaceCard:
        case kWearEquipment:
        case kStrengthenEquipment:
        case kLevelCard: return TownId::Lineup;
        case kClaimTask: return TownId::Tasks;
        // For a step without a target the pilot is still shown, but no button is raised.
        default: return {};
    }
}

// How far the building strip is shifted to bring a building into view. Buildings not listed share
// the far position, -955.
float offsetShowing(TownId building) {
    switch (building) {
        case TownId::Mine: return -545;
        case TownId::Altar: return 0;
        case TownId::Pavilion: return -589;
        default: return -955;
    }
}

bool altarHoldsMonster() {
    const ALTARDATA first = holyData().slotAt(0);
    return first.monsterId != 0 && first.level > 0;
}

void showPilot(int pilot, int step, bool swallow) {
    // The script is loaded on first use and must be there before the pilot's window is built.
    if (!scene().getNewPilotData()) {
        scene().loadPilotData();
    }
    scene().loadPilotUi(pilot, step, swallow);
}

}  // namespace

void CMainTownLayer::_newFunction() {
    const int id = scene().getNewFunId();
    if (id == 0) {
        return;
    }
    // Set before _initBottomBar() reads it, so the bottom menu starts open.
    m_bIsTurnOn = true;
    if (const MAINTOWNCONFIG* function = townFunction(static_cast<TownId>(id))) {
        scene().replaceAddNewFun(*function);
        if (isBuildingId(id)) {
            m_fMiddleOffset = offsetShowing(static_cast<TownId>(id));
        }
    }
}

void CMainTownLayer::_processPilot() {
    if (player().guideStep != 0) {
        _breakGuide();
    }

    const GuideState state = player().guideState;
    // At most one of these two guides starts in a visit, since the state is read once before
    // either changes it.
    if (state == GuideState::None && hasJustOpened(TownId::Friends)) {
        guideToFriends();
    } else if (state >= GuideState::FriendsDone && state < GuideState::HolyDone && hasJustOpened(TownId::Altar)) {
        guideToAltar();
    }

    // The light hints pass false for swallow, unlike the guides above, and may follow them in the
    // same visit.
    if (scene().getWeakGuide() == kMineHintDue) {
        showPilot(kMinePilot, 0, false);
    } else if (scene().getWeakGuide() == kPavilionHintDue) {
        showPilot(kPavilionPilot, 0, false);
    }
}

void CMainTownLayer::_breakGuide() {
    // The finished steps are skipped first, so that the pilot and the raised button both belong to
    // the first step still to do.
    _guidanceJudge();
    showPilot(player().guideStep, 0, true);
    if (const std::optional<TownId> target = targetOf(player().guideStep)) {
        raiseForGuide(buttonOf(*target));
    }
}

void CMainTownLayer::guideToFriends() {
    // Leaving None here keeps this guide from starting again on the next visit.
    player().guideState = GuideState::FriendsOpened;
    showPilot(kFriendsPilot, 0, true);
    raiseForGuide(buttonOf(TownId::Friends));
}

void CMainTownLayer::guideToAltar() {
    // With a monster already on the altar there is nothing to teach, so the guide is marked as
    // done here and in the request.
    if (altarHoldsMonster()) {
        player().guideState = GuideState::HolyDone;
        return request(Request::GuideState).u8(GuideState::HolyDone).u8(0).send();
    }
    showPilot(kAltarPilot, 0, true);
    raiseForGuide(buttonOf(TownId::Altar));
}

void CMainTownLayer::guideToSummoning() {
    if (player().guideState == GuideState::FriendsDone && hasJustOpened(TownId::Altar)) {
        // The altar button returns to the usual priority before the summon button is raised, so
        // that only one of them stands out.
        buttonOf(TownId::Altar)->setButtonPriority(kTownButtonPriority);
        raiseForGuide(m_summonButton);
    }
}

void CMainTownLayer::advancePavilionHint(WeakGuide from, int step, WeakGuide to) {
    // The hint moves only from the expected stage, so repeating the same action has no further
    // effect.
    if (scene().getWeakGuide() == from) {
        scene().closePilotUi();
        showPilot(kPavilionPilot, step, false);
        scene().setWeakGuide(to);
    }
}

// The mine's hint shows in one visit only, and the mine screen takes it up; the pavilion's is dropped.
void CMainTownLayer::dropWeakGuide() {
    scene().setWeakGuide(scene().getWeakGuide() == kMineHintDue ? kMineHintShown : kNoHint);
}

}  // namespace tavik
