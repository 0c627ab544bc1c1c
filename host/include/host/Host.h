#pragma once

#include <optional>
#include <string>

namespace tavik {

// The layer that hosts the game: the device, the distribution platform's sign-in and payment kits, announcements
// and updates. Main thread only. A host may lack any call: one that it does not override does nothing, and answers
// with no value.
class Host {
public:
    static constexpr int kDefaultPlatformCode = 1001;

    virtual ~Host() = default;

    // The distribution edition; 0 has the game's own accounts.
    virtual int platformCode() { return kDefaultPlatformCode; }

    virtual std::optional<bool> getNetState() { return {}; }
    virtual std::optional<std::string> getLocalMacAddress() { return {}; }
    virtual void exitGame() {}

    // "0" or empty before sign-in, then the sign-in id of at most 64 bytes.
    virtual std::optional<std::string> gamePlatform() { return {}; }
    // Shows the platform's sign-in screen and returns at once.
    virtual void showLogin() {}

    virtual std::optional<std::string> getVersionName() { return {}; }
    // Starts the version check.
    virtual void updateVersion() {}
    // True once the game may start.
    virtual std::optional<bool> getStartGameState() { return {}; }

    virtual void getAnnouncements() {}
    // True while the announcements are shown.
    virtual std::optional<bool> getAnnouncementsState() { return {}; }

    // Each call that starts a payment tells whether a kit has taken it.

    // The platform's payment kit. The poll is empty while in progress, "0" when left, "-1" when failed, else paid.
    virtual bool vqSdkPay(const std::string& /*account*/, const std::string& /*roleName*/,
                          const std::string& /*orderId*/, float /*price*/) {
        return false;
    }
    virtual std::optional<std::string> getVqPayOrderId() { return {}; }

    // The payment kits of other editions. A game state of 3 or 4 means that the kit is busy.
    virtual std::optional<int> getGameState() { return {}; }
    virtual void initWuvbPay() {}
    virtual bool wuvbPay(int /*price*/, const std::string& /*description*/, int /*payType*/,
                         const std::string& /*orderId*/) {
        return false;
    }
    virtual std::optional<bool> paySuccess() { return {}; }
    virtual void resetPaySuccess() {}
    virtual bool buyCommodity(int /*value*/, float /*price*/) { return false; }
    virtual bool gameQozPay(int /*price*/, const std::string& /*description*/, const std::string& /*value*/,
                            const std::string& /*roleName*/, const std::string& /*playerId*/,
                            const std::string& /*orderId*/, const std::string& /*loginText*/) {
        return false;
    }
    // 0 means paid.
    virtual std::optional<int> getQozPaySuccess() { return {}; }
};

// The host in use; until one is set, and after null is, one that lacks every call.
Host& host();
void setHost(Host* host);

}  // namespace tavik
