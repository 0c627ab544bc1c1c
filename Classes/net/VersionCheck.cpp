/*
 * Passes the host's version name to the game, and the call for an update to the host.
 */
#include "net/VersionCheck.h"

#include "core/Game.h"
#include "host/Host.h"

namespace tavik {

void CVersionCheck::getVersion() {
    // A missing version name becomes an empty string.
    updateVersion(host().getVersionName().value_or(""));
}

void CVersionCheck::checkVersionAndUpdate() {
    host().updateVersion();
}

void CVersionCheck::updateVersion(std::string version) {
    CGame::Get()->setVersion(std::move(version));
}

}  // namespace tavik
