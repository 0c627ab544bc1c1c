#pragma once

#include <string>

#include "desktop/SampleNoticeBoard.h"
#include "desktop/SamplePaymentKit.h"
#include "host/Host.h"

namespace tavik {

// The host on a desktop: always online and up to date, with a sample notice board and a local player who is already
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
    void getAnnouncements() override { m_noticeBoard.show(); }
    std::optional<bool> getAnnouncementsState() override { return m_noticeBoard.shown(); }
    SampleNoticeBoard& noticeBoard() { return m_noticeBoard; }

    bool vqSdkPay(const std::string& /*account*/, const std::string& roleName, const std::string& orderId,
                  float price) override {
        m_paymentKit.pay(roleName, orderId, price);
        return true;
    }
    std::optional<std::string> getVqPayOrderId() override { return m_paymentKit.result(); }

private:
    SampleNoticeBoard m_noticeBoard;
    SamplePaymentKit m_paymentKit;
    int m_platformCode;
    std::string m_signInId;
    std::string m_deviceText;
};

}  // namespace tavik
