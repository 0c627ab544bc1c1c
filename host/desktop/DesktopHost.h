#pragma once

#include <string>

#include "host/Host.h"

namespace tavik {

// The host on a desktop: always online, up to date and without announcements, with a local player who is already
// signed in. The sign-in id and the device text are random and kept in the user folder.
class DesktopHost : public Host {
public:
    DesktopHost(const std::string& userFolder, int platformCode);

    int platformCode() override { return m_platformCode; }
    std::optional<bool> getNetState() override { return true; }
    std::optional<std::string> getLocalMacAddress() override { return m_deviceText; }
    std::optional<std::string> gamePlatform() override { return m_signInId; }
    std::optional<std::string> getVersionName() override;
    std::optional<bool> getStartGameState() override { return true; }
    std::optional<bool> getAnnouncementsState() override { return false; }

private:
    int m_platformCode;
    std::string m_signInId;
    std::string m_deviceText;
};

}  // namespace tavik
