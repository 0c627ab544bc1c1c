#include "core/NotBuiltYet.h"
#include "core/SceneProcedures.h"
#include "data/WorldChatData.h"

namespace tavik {

void CMainScene::replaceWorldChatRoom(ChatEntrance entrance) {
    if (entrance == ChatEntrance::Town) {
        clearScreens();
    }
    notBuiltYet("popUp<CWorldChatRoom>(kZScreen, entrance)");
}

void CMainScene::chatData() {
    if (!getWorldChatData()) {
        setWorldChatData(std::make_shared<CWorldChatData>());
    }
}

}  // namespace tavik
