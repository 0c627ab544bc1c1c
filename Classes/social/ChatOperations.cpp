/*
 * Opens the world chat room, from the town only after clearing the other screens, and creates the
 * chat data unless it exists.
 */
#include "core/SceneProcedures.h"
#include "data/WorldChatData.h"
#include "social/WorldChatRoom.h"

namespace tavik {

void CMainScene::replaceWorldChatRoom(ChatEntrance entrance) {
    if (entrance == ChatEntrance::Town) {
        clearScreens();
    }
    popUp<CWorldChatRoom>(kZScreen, entrance);
}

void CMainScene::chatData() {
    if (!getWorldChatData()) {
        setWorldChatData(std::make_shared<CWorldChatData>());
    }
}

}  // namespace tavik
