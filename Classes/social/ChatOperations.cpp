#include "core/NotBuiltYet.h"
#include "core/SceneProcedures.h"

namespace tavik {

void CMainScene::replaceWorldChatRoom(ChatEntrance entrance) {
    if (entrance == ChatEntrance::Town) {
        clearScreens();
    }
    notBuiltYet("popUp<CWorldChatRoom>(kZScreen, entrance)");
}

void CMainScene::chatData() {
    if (!getWorldChatData()) {
        notBuiltYet("setWorldChatData(std::make_shared<CWorldChatData>())");
    }
}

}  // namespace tavik
