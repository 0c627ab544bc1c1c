#pragma once

#include <string>

#include "core/ScreenArguments.h"
#include "engine/Layer.h"

namespace tavik {

// Hands an order to the platform's payment kit as it is made, and covers the screen until the kit is done.
class CPay : public Layer {
public:
    CPay(float price, int value, std::string description, std::string orderId, PayKind kind);
    CPay(float price, int value, PayKind kind) : CPay(price, value, "", "", kind) {}

    bool init() override;

private:
    enum class Outcome { Pending, Left, Failed, Paid };

    // Each is false when the host lacks that kit.
    bool _gotoPay() const;
    bool _wayToVQPay() const;
    bool _wayToWuvbPay() const;
    bool _wayToVelsaPay() const;
    bool _wayToQozPay() const;

    void updatePay();
    Outcome poll() const;
    static Outcome _vqPayUpdate();
    static Outcome _wuvbPayUpdate();
    static Outcome _gameQozPayUpdate();

    PayKind m_kind;
    float m_price;
    int m_value;
    std::string m_description;
    std::string m_orderId;
    bool m_handedOff = false;
};

}  // namespace tavik
