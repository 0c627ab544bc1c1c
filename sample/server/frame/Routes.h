#pragma once

#include "server/frame/Layout.h"
#include "server/frame/Registry.h"

namespace tavik::server {

struct Route {
    Layout layout;
    Filter filter;
    Handler handler;
    Access access;
};

// Null for an id that no feature knows.
const Route* findRoute(Request id, Session& session, const CPackage& request);

}  // namespace tavik::server
