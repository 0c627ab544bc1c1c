#pragma once

#include "login/Login.h"
#include "net/Request.h"

namespace tavik {

/// The width of a check id and of a platform's session id.
inline constexpr std::size_t kTokenWidth = 64;

enum class AccountOperation : std::uint8_t { LogIn = 1, Create = 2, ChangePassword = 3 };

/// Whether the game came up with the pair by itself, or the player asked for it.
enum class AccountSource : std::uint8_t { Automatic = 1, Player = 2 };

inline RequestBuilder accountRequest(AccountOperation operation, AccountSource source, const Credentials& pair) {
    return request(Request::AccountLogin)
        .u8(operation)
        .u8(source)
        .text(pair.account, kNameWidth)
        .text(pair.digest, kDigestWidth);
}

}  // namespace tavik
