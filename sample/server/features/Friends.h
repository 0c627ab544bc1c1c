#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "server/frame/Clock.h"
#include "server/frame/Fields.h"

namespace tavik::server {

// A message between two friends, as one of them keeps it.
struct Note {
    bool own = false;
    std::string text{};
    Time time = 0;

    void fields(Fields& f) { f("own", own)("text", text)("time", time); }
};

struct Friend {
    int id = 0;
    bool unread = false;
    // The newest first.
    std::vector<Note> notes{};

    void fields(Fields& f) { f("id", id)("unread", unread)("notes", notes); }
};

// A friendship is kept by both of its players.
struct Friends {
    static constexpr auto kName = "friends";

    // The oldest first.
    std::vector<Friend> list;
    // The roles that wait for this player's answer.
    std::vector<int> requests;
    bool unseenRequests = false;
    std::set<int> giftedToday;

    bool has(int roleId) const { return std::ranges::count(list, roleId, &Friend::id) > 0; }
    bool isAskedBy(int roleId) const { return std::ranges::count(requests, roleId) > 0; }

    void fields(Fields& f) {
        f("list", list)("requests", requests)("unseenRequests", unseenRequests)("giftedToday", giftedToday);
    }
};

}  // namespace tavik::server
