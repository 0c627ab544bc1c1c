/*
 * Asks in a dialog whether to pay, and gives the outcome through a shared string that the caller
 * polls. The string stays empty until a button is pressed. On Pay, settle takes the server's
 * address from an XML asset, sends it one message over TCP and waits for the answer, so the
 * button's action blocks until that is over.
 */
#include "desktop/SamplePaymentKit.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

#include "desktop/SampleLook.h"
#include "engine/Xml.h"

namespace tavik {
namespace {

// The settlement is this id and the order id; its answer is the id and a byte, 1 for a paid order.
constexpr int kSettleOrder = 3299;
// Every order id is sent at this width: resize pads a shorter one with zero bytes and cuts a
// longer one.
constexpr std::size_t kOrderIdWidth = 33;
constexpr timeval kPatience{.tv_sec = 5, .tv_usec = 0};

struct ServerAddress : XmlHandler {
    sockaddr_in address{};

    // The element's name does not matter, and a later server or port attribute replaces an earlier
    // one. With no server attribute the address stays zero, which settle refuses.
    void startElement(std::string_view /*name*/, const XmlAttributes& attributes) override {
        address.sin_family = AF_INET;
        for (const auto& [name, value] : attributes) {
            if (name == "server") {
                inet_pton(AF_INET, value.c_str(), &address.sin_addr);
            } else if (name == "port") {
                address.sin_port = htons(static_cast<std::uint16_t>(std::atoi(value.c_str())));
            }
        }
    }
};

bool settle(std::string orderId) {
    // The sample server listens on loopback only, and no other server is to hear of a pretended payment.
    ServerAddress server;
    if (!parseXmlAsset("AppConfig.xml", server) || ntohl(server.address.sin_addr.s_addr) != INADDR_LOOPBACK) {
        return false;
    }
    // The id goes high byte first: 3299 is 12 * 256 + 227, so the bytes are 12 and 227. The
    // message is then 2 + 33 = 35 bytes and the answer 3.
    const std::string head{static_cast<char>(kSettleOrder >> 8), static_cast<char>(kSettleOrder & 0xFF)};
    orderId.resize(kOrderIdWidth);
    const std::string message = head + orderId;
    std::string answer(head.size() + 1, '\0');

    const int link = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    setsockopt(link, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
    // The chain stops at the first failure. MSG_NOSIGNAL makes a closed connection an error and
    // not a signal that ends the game; MSG_WAITALL asks for the whole answer at once.
    const bool answered =
        connect(link, reinterpret_cast<const sockaddr*>(&server.address), sizeof server.address) == 0 &&
        send(link, message.data(), message.size(), MSG_NOSIGNAL) == std::ssize(message) &&
        recv(link, answer.data(), answer.size(), MSG_WAITALL) == std::ssize(answer);
    close(link);
    return answered && answer == head + '\1';
}

}  // namespace

void SamplePaymentKit::pay(const std::string& roleName, const std::string& orderId, float price) {
    // A new string for each payment: a button of an older dialog still writes to its own string
    // and cannot settle this one.
    m_result = std::make_shared<std::string>();
    showSystemDialog("Sample payment",
                     fmt::format("Pay {:.2f} as {}?\nThis is a sample: no money is moved.", price, roleName),
                     {goOnButton("Pay", [result = m_result, orderId] { *result = settle(orderId) ? orderId : "-1"; }),
                      goBackButton("Cancel", [result = m_result] { *result = "0"; })},
                     kPaymentSheet);
}

}  // namespace tavik
