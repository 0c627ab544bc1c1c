#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "net/MessageIds.h"
#include "net/Package.h"
#include "server/frame/States.h"

namespace tavik::server {

// What the server knows of one connection. None of it is saved, nor undone by a refusal.
struct Session {
    std::uint16_t serverPort = 0;
    int roleId = 0;
    std::vector<std::uint8_t> unread;
    std::vector<CPackage> outgoing;
    std::map<Request, std::size_t> pageCursors;
    States states{Owner::Session};

    template <class T>
    T& state() {
        return states.get<Owner::Session, T>();
    }
};

}  // namespace tavik::server
