#pragma once

#include <memory>
#include <string>

namespace tavik {

// Stands in for a platform's payment kit, and moves no money. It asks Pay or Cancel, and on Pay tells the sample
// server, as a platform tells a real one, that the order is paid.
class SamplePaymentKit {
public:
    // Returns at once.
    void pay(const std::string& roleName, const std::string& orderId, float price);
    // As Host::getVqPayOrderId has it.
    const std::string& result() const { return *m_result; }

private:
    // Shared with the dialog of the latest payment only.
    std::shared_ptr<std::string> m_result = std::make_shared<std::string>();
};

}  // namespace tavik
