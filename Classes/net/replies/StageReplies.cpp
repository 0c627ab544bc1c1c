/*
 * Handles replies about stages, map tasks and the tower. Most of them store their data and then
 * open the screen that reads it, so the copy has to come first. Opening a new area also updates
 * the player and leads either to a story dialogue or to the stage list of that area.
 */
#include <utility>

#include "core/MainScene.h"
#include "data/TollgateData.h"
#include "data/TowerData.h"
#include "data/User.h"
#include "net/Connecter.h"
#include "net/ReplyFlags.h"
#include "net/Request.h"
#include "stages/StageRules.h"
#include "stages/TowerBuffUI.h"
#include "stages/TowerLayer.h"
#include "tables/DialogConfig.h"

namespace tavik {

void CConnecter::onStageList(CPackage& message) {
    CTollgateData::Get()->copyPackage(message);
    scene().replaceTollgateList();
    // The exchange stands on the left so that the flag is cleared even when a guide step keeps the
    // next frame from opening.
    if (std::exchange(C_bBoos, false) && player().guideStep == 0) {
        scene().nextTollgateFrame();
    }
}

void CConnecter::ApOpenMap(CPackage& message) {
    const std::uint32_t area = message.u32();
    // Elite areas are tracked apart from normal ones, so unlocking one does not move nextArea.
    if (isEliteArea(area)) {
        player().eliteArea = area;
        CTollgateData::Get()->setEliteOpenState(true);
    } else {
        player().nextArea = area;
    }
    // The story id is the area multiplied by the number of stage ids per area. If the dialogue
    // table has such an entry, the talk opens and no stage list is requested here.
    if (const int story = static_cast<int>(area * kStageIdsPerArea); CDialogConfig::Get()->Find(story)) {
        scene().replaceTalk(story, static_cast<int>(area), 0);
    } else {
        request(Request::StageList).u32(area).sendAndWait();
    }
    player().openedArea = area;
}

void CConnecter::mapTaskData(CPackage& message) {
    // Read in a statement of its own, because C++ does not fix the order in which call arguments
    // are evaluated and the id comes before the flag.
    const int taskId = message.u16();
    scene().replaceMapTask(taskId, message.flag());
}

void CConnecter::TowerPackage(CPackage& message) {
    CTowerData::Get()->copyPackage(message);
    scene().replaceTowerMainLayer();
}

void CConnecter::TowerCellPackage(CPackage& message) {
    CTowerData::Get()->copyTowerCellPackage(message);
    scene().replaceTower();
}

void CConnecter::TowerBuffPackage(CPackage& message) {
    CTowerData::Get()->copyTowerBuffPackage(message);
    scene().replaceTowerBuffUI();
}

void CConnecter::TowerAddBuffPackage(CPackage& message) {
    CTowerData::Get()->updateAddition(message);
    // The buff offer and the tower floors can be open together, so both are checked.
    if (CTowerBuffUI* offer = scene().getTowerBuffUI()) {
        offer->updateUI();
    }
    if (CTowerLayer* floors = scene().getTowerLayer()) {
        floors->updateUI();
    }
}

void CConnecter::onTowerRanking(CPackage& message) {
    scene().replaceTowerRanking(message);
}

}  // namespace tavik
