#include "desktop/DesktopHost.h"

#include <algorithm>
#include <random>
#include <string_view>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/SystemMessage.h"

namespace tavik {
namespace {

constexpr std::size_t kSignInDigits = 32;

// Whether a stored sign-in is one this host makes: a sign-in cut short, or spoilt by an editor, would sign in as
// somebody else.
bool isSignIn(std::string_view text) {
    return text.size() == kSignInDigits &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The stored text, or a new one with a random hexadecimal digit for each x of the pattern.
std::string identity(Settings& store, const std::string& key, std::string pattern, bool renew = false) {
    if (renew || store.getString(key).empty()) {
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
    Settings store;
    const std::string path = userFolder + "/identity";
    store.open(path, std::string(kIdentityKind));
    const std::string stored = store.getString("signIn");
    const bool signInLost = !isSignIn(stored) && (store.wasDamaged() || !stored.empty());
    if (signInLost) {
        store.keepCopy();  // the file is sound, but its sign-in is not one of ours: keep it before it is replaced
    }
    m_signInId = identity(store, "signIn", std::string(kSignInDigits, 'x'), signInLost);
    m_deviceText = identity(store, "device", "xx:xx:xx:xx:xx:xx");
    // The sign-in is the role's only credential: a new one is a new role, which the player must not find unawares.
    if (signInLost) {
        logLine("the saved sign-in in ", path,
                " could not be read, so this start signs in as a new player; the "
                "damaged file is kept as ",
                store.damagedCopy(),
                ". To play the earlier role, quit the game and put "
                "its line \"signIn=...\" back into ",
                path, " in place of the new one");
        showSystemMessage(
            "The saved sign-in could not be read, so the game starts as a new player. The damaged copy "
            "is kept as " +
                store.damagedCopy() + ".",
            "Sign-in");
    }
}

std::optional<std::string> DesktopHost::getVersionName() {
    return TAVIK_VERSION;
}

}  // namespace tavik
