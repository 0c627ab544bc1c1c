#include "core/NotBuiltYet.h"
#include "core/SceneProcedures.h"
#include "tables/EctypeXML.h"

namespace tavik {

void CMainScene::replaceFormATeamManage(int /*dungeonId*/) {
    notBuiltYet("switchTo<CFormATeamManage>(dungeonId)");
}

void CMainScene::loadTeamFriend(int /*place*/) {
    if (!getTeamFriend()) {
        notBuiltYet("popUp<CTeamFriend>(kZScreen, place)");
    }
}

void CMainScene::ectypeData() {
    if (!getEctypeData()) {
        notBuiltYet("setEctypeData(std::make_shared<CEctypeData>())");
    }
}

void CMainScene::loadEctypeXLM() {
    if (!getEctypeXML()) {
        setEctypeXML(std::make_shared<CEctypeXML>());
        getEctypeXML()->Load(CEctypeXML::kFile);
    }
}

}  // namespace tavik
