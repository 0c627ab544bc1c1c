#include "core/Game.h"
#include "core/SceneProcedures.h"
#include "engine/Director.h"
#include "engine/Texture.h"
#include "login/Cartoon.h"
#include "login/CutScene.h"
#include "login/LoginAccountError.h"
#include "login/LoginLayer.h"
#include "login/LoginScene.h"
#include "login/PilotData.h"
#include "login/SelectName.h"
#include "login/SelectRole.h"
#include "net/NetMsgPanel.h"

namespace tavik {

void CMainScene::replaceLoading() {
    switchTo<CLoginLayer>();
}

void CMainScene::replaceCartoon() {
    switchTo<CCartoon>();
}

void CMainScene::replaceSelectRole() {
    switchTo<CSelectRole>();
}

void CMainScene::replaceSelectName() {
    switchTo<CSelectName>();
}

void CMainScene::replaceCutScene() {
    switchTo<CCutScene>();
}

void CMainScene::replaceLoginAccountError() {
    clearScreens();
    addChild(build<CLoginAccountError>(), kZMessagePanel, CLoginAccountError::kTag);
}

void CMainScene::replacedLoding(float /*delay*/) {
    textures::drop("scene/200.jpg");
    CGame::Get()->Login(false);
}

void CMainScene::storeCreateRoleData() {
    if (!getPilotData()) {
        setPilotData(std::make_shared<CPilotData>());
    }
}

void CMainScene::replaceReconnect(ReconnectKind kind) {
    if (auto* running = dynamic_cast<CLoginScene*>(director().getRunningScene())) {
        setVarForNull();
        return running->replaceReconnect(kind);
    }
    clearScreens();
    popUp<CNetMsgPanel>(kZReconnect, kind);
}

}  // namespace tavik
