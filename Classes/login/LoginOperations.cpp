#include "core/Game.h"
#include "core/NotBuiltYet.h"
#include "core/SceneProcedures.h"
#include "engine/Texture.h"
#include "net/NetMsgPanel.h"

namespace tavik {

void CMainScene::replaceLoading() {
    notBuiltYet("switchTo<CLoginLayer>()");
}

void CMainScene::replaceCartoon() {
    notBuiltYet("switchTo<CCartoon>()");
}

void CMainScene::replaceSelectRole() {
    notBuiltYet("switchTo<CSelectRole>()");
}

void CMainScene::replaceSelectName() {
    notBuiltYet("switchTo<CSelectName>()");
}

void CMainScene::replaceCutScene() {
    notBuiltYet("switchTo<CCutScene>()");
}

void CMainScene::replaceLoginAccountError() {
    clearScreens();
    notBuiltYet("popUp<CLoginAccountError>(kZMessagePanel), with tag 7");
}

void CMainScene::replacedLoding(float /*delay*/) {
    textures::drop("scene/200.jpg");
    CGame::Get()->Login(false);
}

void CMainScene::storeCreateRoleData() {
    if (!getPilotData()) {
        notBuiltYet("setPilotData(std::make_shared<CPilotData>())");
    }
}

void CMainScene::replaceReconnect(ReconnectKind kind) {
    notBuiltYet("if a CLoginScene is running: setVarForNull(), CLoginScene::replaceReconnect(kind), return");
    clearScreens();
    popUp<CNetMsgPanel>(kZReconnect, kind);
}

}  // namespace tavik
