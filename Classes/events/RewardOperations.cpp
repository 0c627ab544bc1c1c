#include "core/NotBuiltYet.h"
#include "core/SceneProcedures.h"
#include "events/GiftBag.h"
#include "tables/NewPilotData.h"

namespace tavik {

void CMainScene::replaceGiftBag() {
    popUp<CGiftBag>(kZGiftBag);
}

void CMainScene::loadVipGiftInfo() {
    notBuiltYet("build<CVipGiftBagcheck>(), shown nowhere");
}

void CMainScene::replaceRewardLayer() {
    notBuiltYet("switchTo<CRewardPanel>()");
}

void CMainScene::replaceTaskManage() {
    notBuiltYet("switchTo<CTaskManage>()");
}

void CMainScene::taskData() {
    if (!getTaskAllData()) {
        notBuiltYet("setTaskAllData(std::make_shared<CTaskAllData>())");
    }
}

void CMainScene::replaceXuMiBeadPilot() {
    notBuiltYet("switchTo<CXuMiBeadPilot>()");
}

void CMainScene::loadPilotUi(int /*pilotId*/, int /*step*/, bool /*swallow*/) {
    closePilotUi();
    if (!getNewPilotData()) {
        loadPilotData();
    }
    notBuiltYet("popUp<CPilotManager>(kZTutorial, shareNewPilotData(), pilotId, step, swallow)");
}

void CMainScene::closePilotUi() {
    notBuiltYet("remove the CPilotManager from its parent, if shown");
    setPilotManager(nullptr);
}

void CMainScene::loadPilotData() {
    setNewPilotData(std::make_shared<CNewPilotData>());
    getNewPilotData()->Load(CNewPilotData::kFile);
}

}  // namespace tavik
