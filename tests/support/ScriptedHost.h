/*
 * Stands in for the platform around the game, so that a test can decide what it answers and see
 * what it is asked. Queries return public fields, and requests are noted in `calls`. The two sides
 * are not linked: a pay request changes no field, so the test itself sets the outcome that the
 * game polls next.
 */
#pragma once

#include <string>
#include <vector>

#include "host/Host.h"

namespace tavik {

// A host whose answers the test sets (no value: the call is absent) and which notes what it is told to do.
class ScriptedHost : public Host {
public:
    int code = kDefaultPlatformCode;
    // Three answers are possible: true, false, and no value for a host that lacks the call.
    std::optional<bool> networkUp = true;
    std::optional<std::string> deviceText = "02:00:00:00:00:01";
    std::optional<std::string> signInId = "scripted-sign-in";
    std::optional<std::string> version = "1.0.0";
    std::optional<bool> mayStart = true;
    std::optional<bool> announcing = false;
    // A plain bool, as it is the direct return value of the four pay requests. initWuvbPay()
    // returns nothing and does not depend on it.
    bool hasPayKit = true;
    std::optional<std::string> payPoll = "";
    std::optional<int> gameState = 0;
    // Set this to true to let a payment that wuvbPay() noted come through.
    std::optional<bool> wuvbPaid = false;
    std::optional<int> qozResult = -1;
    // Each call with its arguments, such as "buyCommodity 0 6".
    std::vector<std::string> calls;

    // Each getter reads its field anew, so an assignment between two polls changes the next
    // answer.
    int platformCode() override { return code; }
    std::optional<bool> getNetState() override { return networkUp; }
    std::optional<std::string> getLocalMacAddress() override { return deviceText; }
    std::optional<std::string> gamePlatform() override { return signInId; }
    std::optional<std::string> getVersionName() override { return version; }
    std::optional<bool> getStartGameState() override { return mayStart; }
    std::optional<bool> getAnnouncementsState() override { return announcing; }
    std::optional<std::string> getVqPayOrderId() override { return payPoll; }
    std::optional<int> getGameState() override { return gameState; }
    std::optional<bool> paySuccess() override { return wuvbPaid; }
    std::optional<int> getQozPaySuccess() override { return qozResult; }

    // Noted and nothing more, so the test's process goes on after the game asks to exit.
    void exitGame() override;
    void showLogin() override;
    void updateVersion() override;
    void getAnnouncements() override;
    bool vqSdkPay(const std::string& account, const std::string& roleName, const std::string& orderId,
                  float price) override;
    void initWuvbPay() override;
    bool wuvbPay(int price, const std::string& description, int payType, const std::string& orderId) override;
    void resetPaySuccess() override;
    bool buyCommodity(int value, float price) override;
    bool gameQozPay(int price, const std::string& description, const std::string& value, const std::string& roleName,
                    const std::string& playerId, const std::string& orderId, const std::string& loginText) override;
};

}  // namespace tavik
