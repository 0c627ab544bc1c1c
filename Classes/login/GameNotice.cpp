/*
 * Dims the screen and claims touches while the host's announcements are up, polling their state to
 * remove itself afterwards.
 */
#include "login/GameNotice.h"

#include "engine/Log.h"
#include "host/Host.h"
#include "widgets/Modal.h"

namespace tavik {

bool CGameNotice::init() {
    constexpr int kPriority = -2;
    Layer::init();
    claimTouches(kPriority);
    addChild(dimLayer(), kZ);
    host().getAnnouncements();
    scheduleUpdate();
    return true;
}

void CGameNotice::update(float /*seconds*/) {
    // A missing state counts as false, so the layer also closes when the host reports nothing.
    if (!host().getAnnouncementsState().value_or(false)) {
        closeSelf();
    }
}

void CGameNotice::closeSelf() {
    logLine("Close!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    removeFromParent();
}

}  // namespace tavik
