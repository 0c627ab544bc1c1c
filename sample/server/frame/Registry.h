#pragma once

#include <string_view>
#include <vector>

#include "net/MessageIds.h"

namespace tavik {
class CPackage;
}

namespace tavik::server {

class Call;
struct Card;
struct Event;
struct PlaceValues;
struct Place;
struct Role;
struct Session;
struct Summary;
struct Values;

using Handler = void (*)(Call&);
// Looks at a copy of the request, which may still be incomplete, and changes nothing.
using Filter = bool (*)(Session&, CPackage& request);

enum class Access { Player, Anyone };

template <class... Arguments>
class Hook {
public:
    void operator()(void (*listener)(Arguments...)) { m_listeners.push_back(listener); }

    // In no order that a feature may rely on.
    void run(Arguments... arguments) const {
        for (const auto listener : m_listeners) {
            listener(arguments...);
        }
    }

private:
    std::vector<void (*)(Arguments...)> m_listeners;
};

// Where a feature says what it answers and what it wants to hear of.
struct Registry {
    // The layout is that of Layout.h. An id can have one such handler.
    void request(Request id, std::string_view layout, Handler handler, Access access = Access::Player);
    // For an id that features share: it takes the requests that pass the filter, ahead of the plain handler.
    void requestIf(Request id, std::string_view layout, Filter filter, Handler handler, Access access = Access::Player);

    // Each start of the server, once the tables and the saved roles are there.
    Hook<> start;
    // Every role that is made; then `veteran` or `invented` when it is one.
    Hook<Role&> newRole, veteran, invented;
    Hook<Role&> login, logout;
    // Before a role is first changed on a later day; `role.day` is still the earlier one.
    Hook<Role&> newDay;
    Hook<Role&, const Event&> event;

    // A feature's share of the player update, of a card's own values, and of its values in the line-up.
    Hook<const Role&, Summary&> summary;
    Hook<const Role&, const Card&, Values&> cardValues;
    Hook<const Role&, const Place&, PlaceValues&> placeValues;
};

Registry& registry();

// One of these at the end of a feature's file is all that ties it into the server.
struct Feature {
    explicit Feature(void (*describe)(Registry& on)) { describe(registry()); }
};

}  // namespace tavik::server
