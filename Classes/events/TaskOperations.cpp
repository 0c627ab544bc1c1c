/*
 * Switches to the task screen and to CXuMiBeadPilot, and looks after the tutorial popup.
 * loadPilotUi closes a popup that is still open, loads the tutorial data if there is none yet, and
 * then opens the new one with that data.
 */
#include "core/SceneProcedures.h"
#include "data/TaskAllData.h"
#include "events/PilotManager.h"
#include "events/TaskManage.h"
#include "events/XuMiBeadPilot.h"
#include "tables/NewPilotData.h"

namespace tavik {

void CMainScene::replaceTaskManage() {
    switchTo<CTaskManage>();
}

void CMainScene::taskData() {
    if (!getTaskAllData()) {
        setTaskAllData(std::make_shared<CTaskAllData>());
    }
}

void CMainScene::replaceXuMiBeadPilot() {
    switchTo<CXuMiBeadPilot>();
}

void CMainScene::loadPilotUi(int pilotId, int step, bool swallow) {
    closePilotUi();
    if (!getNewPilotData()) {
        loadPilotData();
    }
    popUp<CPilotManager>(kZTutorial, shareNewPilotData(), pilotId, step, swallow);
}

// Clears the scene's pointer too, so that it does not outlast the removed popup.
void CMainScene::closePilotUi() {
    removeNode(getPilotManager());
    setPilotManager(nullptr);
}

void CMainScene::loadPilotData() {
    setNewPilotData(std::make_shared<CNewPilotData>());
    getNewPilotData()->Load(CNewPilotData::kFile);
}

}  // namespace tavik
