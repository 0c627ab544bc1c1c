#include "core/SceneProcedures.h"
#include "social/EctypeData.h"
#include "social/FormATeamManage.h"
#include "social/TeamFriend.h"
#include "tables/EctypeXML.h"

namespace tavik {

void CMainScene::replaceFormATeamManage(int dungeonId) {
    switchTo<CFormATeamManage>(dungeonId);
}

void CMainScene::loadTeamFriend(int place) {
    if (!getTeamFriend()) {
        popUp<CTeamFriend>(kZScreen, place);
    }
}

void CMainScene::ectypeData() {
    if (!getEctypeData()) {
        setEctypeData(std::make_shared<CEctypeData>());
    }
}

void CMainScene::loadEctypeXLM() {
    if (!getEctypeXML()) {
        setEctypeXML(std::make_shared<CEctypeXML>());
        getEctypeXML()->Load(CEctypeXML::kFile);
    }
}

}  // namespace tavik
