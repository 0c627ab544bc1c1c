/*
 * Puts the map, the home button and the music on one screen, and points a player in the guide to
 * the first area. The map is made first, because the guide looks up a button in it.
 */
#include "stages/GameAreas.h"

#include "core/MainScene.h"
#include "data/User.h"
#include "lineup/LineupGuide.h"
#include "stages/AreaMap.h"
#include "stages/MapMusic.h"
#include "stages/StageRules.h"

namespace tavik {

bool CGameAreas::init() {
    Layer::init();
    m_map = place(this, createNode<CAreaMap>());
    place(this, getButton({"ui/home.png"}, [this] { _closeBtnClick(); }, {.priority = CAreaMap::kButtonPriority}),
          {kWindowSize.width - 74, 600});
    schedule(&CGameAreas::_playBGM, 0.2f, {.repeat = kMapMusicRetries});
    if (guidedStageIndex(player().guideStep)) {
        _newGuid(player().guideStep);
    }
    return true;
}

void CGameAreas::_closeBtnClick() {
    // Read while the map is still there, before the scene is replaced.
    m_map->rememberOffset();
    scene().replaceMain();
    audio::stopMusic();
}

void CGameAreas::_playBGM() {
    // Retries come every 0.2 seconds, so 100 of them cover about 20 seconds.
    if (startMapMusicIfQuiet()) {
        unschedule(&CGameAreas::_playBGM);
    }
}

void CGameAreas::_newGuid(int step) {
    constexpr int kPointAtArea = 1;
    scene().loadPilotUi(step, kPointAtArea, true);
    raiseForGuide(m_map->areaButton(kFirstCommonArea));
}

}  // namespace tavik
