#include "desktop/DesktopHost.h"

#include <random>

#include "engine/Settings.h"

namespace tavik {
namespace {

// The stored text, or a new one with a random hexadecimal digit for each x of the pattern.
std::string identity(Settings& store, const std::string& key, std::string pattern) {
    if (store.getString(key).empty()) {
        constexpr std::string_view kDigits = "0123456789abcdef";
        std::random_device entropy;
        for (char& c : pattern) {
            c = c == 'x' ? kDigits[entropy() % kDigits.size()] : c;
        }
        store.setString(key, pattern);
        store.flush();
    }
    return store.getString(key);
}

}  // namespace

DesktopHost::DesktopHost(const std::string& userFolder, int platformCode)
    : m_noticeBoard(userFolder + "/identity"), m_platformCode(platformCode) {
    constexpr std::size_t kSignInDigits = 32;
    Settings store;
    store.open(userFolder + "/identity");
    m_signInId = identity(store, "signIn", std::string(kSignInDigits, 'x'));
    m_deviceText = identity(store, "device", "xx:xx:xx:xx:xx:xx");
}

std::optional<std::string> DesktopHost::getVersionName() {
    return TAVIK_VERSION;
}

}  // namespace tavik
