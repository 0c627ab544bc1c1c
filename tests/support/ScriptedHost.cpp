/*
 * Writes each request to the host into `calls` as one line of text, in the order they come, and
 * carries none of them out. The pay requests that return a result all answer with hasPayKit. The
 * outcome of a payment is not touched here: the game polls it from fields that the test sets.
 */
#include "support/ScriptedHost.h"

#include <sstream>

namespace tavik {
namespace {

// Values go through a default stream, so a price of 6.0f reads "6". Strings are not quoted, so
// blanks inside an argument look like separators.
template <class... Arguments>
std::string spaced(std::string_view name, const Arguments&... arguments) {
    std::ostringstream line;
    line << name;
    ((line << ' ' << arguments), ...);
    return line.str();
}

}  // namespace

void ScriptedHost::exitGame() {
    calls.emplace_back("exitGame");
}
void ScriptedHost::showLogin() {
    calls.emplace_back("showLogin");
}
void ScriptedHost::updateVersion() {
    calls.emplace_back("updateVersion");
}
void ScriptedHost::getAnnouncements() {
    calls.emplace_back("getAnnouncements");
}
void ScriptedHost::initWuvbPay() {
    calls.emplace_back("initWuvbPay");
}
// Only noted: wuvbPaid keeps its value until the test changes it.
void ScriptedHost::resetPaySuccess() {
    calls.emplace_back("resetPaySuccess");
}

// The request is noted even when hasPayKit is false and the answer is a refusal.
bool ScriptedHost::vqSdkPay(const std::string& account, const std::string& roleName, const std::string& orderId,
                            float price) {
    calls.push_back(spaced("vqSdkPay", account, roleName, orderId, price));
    return hasPayKit;
}

bool ScriptedHost::wuvbPay(int price, const std::string& description, int payType, const std::string& orderId) {
    calls.push_back(spaced("wuvbPay", price, description, payType, orderId));
    return hasPayKit;
}

bool ScriptedHost::buyCommodity(int value, float price) {
    calls.push_back(spaced("buyCommodity", value, price));
    return hasPayKit;
}

bool ScriptedHost::gameQozPay(int price, const std::string& description, const std::string& value,
                              const std::string& roleName, const std::string& playerId, const std::string& orderId,
                              const std::string& loginText) {
    calls.push_back(spaced("gameQozPay", price, description, value, roleName, playerId, orderId, loginText));
    return hasPayKit;
}

}  // namespace tavik
