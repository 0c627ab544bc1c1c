/*
 * Holds the tables that features fill at start and that findRoute() searches for each request.
 * Filtered routes are tried first, then the plain one, then the refusing one, and the first match
 * wins.
 */
#include "server/frame/Registry.h"

#include <map>
#include <stdexcept>
#include <string>

#include "net/Package.h"
#include "server/frame/Refusal.h"
#include "server/frame/Routes.h"

namespace tavik::server {
namespace {

struct Routes {
    std::multimap<Request, Route> filtered;
    std::map<Request, Route> plain;
    // A request that no filter takes must still be measured, to be refused without losing those behind it.
    std::map<Request, Route> refusing;
};

Routes& routes() {
    // Built on first use, so features can register during static initialisation, whichever file is
    // initialised first.
    static Routes all;
    return all;
}

}  // namespace

Registry& registry() {
    static Registry all;
    return all;
}

void Registry::request(Request id, std::string_view layout, Handler handler, Access access) {
    if (!routes().plain.emplace(id, Route{Layout(layout), nullptr, handler, access}).second) {
        throw std::logic_error("two features answer request " + std::to_string(static_cast<int>(id)));
    }
}

void Registry::requestIf(Request id, std::string_view layout, Filter filter, Handler handler, Access access) {
    routes().filtered.emplace(id, Route{Layout(layout), filter, handler, access});
    // emplace() keeps an existing entry, so when filters share an id, the first one's layout and
    // access serve the refusal.
    routes().refusing.emplace(id, Route{Layout(layout), nullptr, [](Call&) { require(false); }, access});
}

const Route* findRoute(Request id, Session& session, const CPackage& request) {
    for (auto [route, end] = routes().filtered.equal_range(id); route != end; ++route) {
        // A filter may alter the package it is given, so each gets a copy of its own.
        CPackage copy = request;
        if (route->second.filter(session, copy)) {
            return &route->second;
        }
    }
    for (const auto* table : {&routes().plain, &routes().refusing}) {
        if (const auto route = table->find(id); route != table->end()) {
            return &route->second;
        }
    }
    return nullptr;
}

}  // namespace tavik::server
