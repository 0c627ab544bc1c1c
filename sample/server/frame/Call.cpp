/*
 * Reads a request and queues its replies through the session, which also keeps one page cursor per
 * request id.
 */
#include "server/frame/Call.h"

#include <algorithm>

#include "server/frame/Text.h"
#include "server/frame/World.h"

namespace tavik::server {

Call::Call(Session& from, CPackage request) : session(from), in(std::move(request)) {
    in.readHead();
}

Role& Call::role() {
    return editRole(session.roleId);
}

std::string Call::text(std::size_t width) {
    return validUtf8(in.text(width));
}

CPackage& Call::reply(Reply id) {
    return push(session, id);
}

Page<std::size_t> Call::turnPage(std::size_t total, std::size_t pageSize) {
    std::size_t& cursor = session.pageCursors[static_cast<Request>(in.id())];
    // The list may have shrunk since the last page. With 90 elements and pages of 40, the stops
    // are 40, 80 and 90.
    const std::size_t first = std::min(cursor, total);
    const std::size_t stop = std::min(first + pageSize, total);
    cursor = stop == total ? 0 : stop;
    return {first, stop, stop == total};
}

}  // namespace tavik::server
