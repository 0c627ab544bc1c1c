/*
 * Hands an order to one of several payment kits and then watches for the result. The constructor
 * already makes the hand-over, through _gotoPay, and keeps its success in m_handedOff. init puts
 * up the waiting screen and schedules updatePay, which polls the kit that m_kind names. Any
 * outcome but Pending ends the polling and removes the layer, and a paid order first asks for the
 * player's data.
 */
#include "shop/Pay.h"

#include "core/Ui.h"
#include "data/User.h"
#include "engine/Log.h"
#include "host/Host.h"
#include "login/Login.h"
#include "net/Request.h"
#include "widgets/Modal.h"
#include "widgets/ProcessLayer.h"

namespace tavik {
namespace {

constexpr int kPriority = -10;
constexpr float kPollSeconds = 0.03f;
// Callers may pass -1 as the kind; the constructor turns it into Qoz.
constexpr auto kUnnamedKind = static_cast<PayKind>(-1);

bool isKitBusy() {
    constexpr int kFirstBusyState = 3;
    constexpr int kLastBusyState = 4;
    // A host that reports no state counts as state 0, which is not busy.
    const int state = host().getGameState().value_or(0);
    return state >= kFirstBusyState && state <= kLastBusyState;
}

}  // namespace

// The kind is settled in the initializer list, before the body calls _gotoPay, so hand-over and
// polling agree on the kit.
CPay::CPay(float price, int value, std::string description, std::string orderId, PayKind kind)
    : m_kind(kind == kUnnamedKind ? PayKind::Qoz : kind),
      m_price(price),
      m_value(value),
      m_description(std::move(description)),
      m_orderId(std::move(orderId)) {
    CProcessLayer::freeInstance();
    // The order is already under way when the layer is constructed, before init runs. The other
    // members are set by now, as the kits read price, description and order id from them.
    m_handedOff = _gotoPay();
}

bool CPay::init() {
    Layer::init();
    place(this, dimLayer());
    place(this, sprite("ui/tipsBg.png"), kWindowCentre);
    place(this, sprite("ui/tishikuang.png"), kWindowCentre + Point{0, 205});
    place(this, getLabel(text("P_TISHI"), 33, kCream, {}, Align::Centre, kArial), kWindowCentre + Point{0, 205});
    place(this, nineSlice("ui/neirongkuang.png", {422, 120}), kWindowCentre);
    place(this, getLabel(text("PAY_FOR_CHECK"), 20, kWhite, {}, Align::Centre, kArial), kWindowCentre);
    schedule(&CPay::updatePay, kPollSeconds);
    claimTouches(kPriority);
    return true;
}

bool CPay::_gotoPay() const {
    switch (m_kind) {
        case PayKind::Wuvb: return _wayToWuvbPay();
        case PayKind::Standard: return _wayToVQPay();
        case PayKind::Velsa: return _wayToVelsaPay();
        case PayKind::Qoz: return _wayToQozPay();
        default: return false;
    }
}

bool CPay::_wayToVQPay() const {
    return host().vqSdkPay(player().paymentText, player().name, m_orderId, m_price);
}

bool CPay::_wayToWuvbPay() const {
    // The kit is set up anew before the order is passed to it.
    host().initWuvbPay();
    return host().wuvbPay(static_cast<int>(m_price), m_description, static_cast<int>(m_kind), m_orderId);
}

bool CPay::_wayToVelsaPay() const {
    return host().buyCommodity(m_value, m_price);
}

bool CPay::_wayToQozPay() const {
    return host().gameQozPay(static_cast<int>(m_price), m_description, std::to_string(m_value), player().name,
                             std::to_string(player().userId), m_orderId, login().paymentText());
}

void CPay::updatePay() {
    // A hand-over that failed is treated as a failed payment on the first tick. The layer can then
    // remove itself, which it could not do in the constructor, where it has no parent yet.
    switch (m_handedOff ? poll() : Outcome::Failed) {
        case Outcome::Pending: return;
        case Outcome::Left: logLine("the player left the payment"); break;
        case Outcome::Failed: logLine("the payment failed"); break;
        case Outcome::Paid: request(Request::PlayerUpdate).send(); break;
    }
    unschedule(&CPay::updatePay);
    removeFromParent();
}

CPay::Outcome CPay::poll() const {
    switch (m_kind) {
        case PayKind::Wuvb: return _wuvbPayUpdate();
        case PayKind::Standard: return _vqPayUpdate();
        case PayKind::Qoz: return _gameQozPayUpdate();
        default: return Outcome::Pending;  // the store kit cannot be asked
    }
}

CPay::Outcome CPay::_vqPayUpdate() {
    // The answer is a string with four meanings: empty is still pending, "0" is left by the
    // player, "-1" or no answer is failed, and anything else counts as paid.
    const std::string result = host().getVqPayOrderId().value_or("-1");
    if (result.empty()) {
        return Outcome::Pending;
    }
    if (result == "0") {
        return Outcome::Left;
    }
    return result == "-1" ? Outcome::Failed : Outcome::Paid;
}

CPay::Outcome CPay::_wuvbPayUpdate() {
    // The success flag is read once the kit is no longer busy; before that, a false would be taken
    // for a failure.
    if (isKitBusy()) {
        return Outcome::Pending;
    }
    if (!host().paySuccess().value_or(false)) {
        return Outcome::Failed;
    }
    // The flag is cleared once it has been read, so that the next order does not take this success
    // for its own.
    host().resetPaySuccess();
    return Outcome::Paid;
}

CPay::Outcome CPay::_gameQozPayUpdate() {
    if (isKitBusy()) {
        return Outcome::Pending;
    }
    // Here 0 means success, unlike the flag of the Wuvb kit, where true does.
    return host().getQozPaySuccess() == 0 ? Outcome::Paid : Outcome::Failed;
}

}  // namespace tavik
