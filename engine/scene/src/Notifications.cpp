/*
 * Keeps one shared list of named listeners, each tied weakly to its observer, and runs the
 * matching ones inside `post` itself, in the order they were added.
 */
#include "engine/Notifications.h"

#include <string>
#include <vector>

#include "engine/Lasting.h"

namespace tavik::notifications {
namespace {

struct Observation {
    Weak<Object> observer;
    std::string name;
    std::function<void()> listener;
};

std::vector<Observation>& observations() {
    return lasting<std::vector<Observation>>();
}

}  // namespace

void observe(Object* observer, std::string_view name, std::function<void()> listener) {
    // Observing the same name again replaces the listener instead of adding a second.
    forget(observer, name);
    observations().push_back({observer, std::string(name), std::move(listener)});
}

void forget(Object* observer, std::string_view name) {
    std::erase_if(observations(),
                  [&](const Observation& o) { return !o.observer || (o.observer == observer && o.name == name); });
}

void post(std::string_view name) {
    // Walks a copy, since a listener may observe or forget and so change the shared list; one
    // forgotten during the round can still be called.
    for (const auto current = observations(); const Observation& observation : current) {
        if (const Ref<Object> observer = observation.observer.get(); observer && observation.name == name) {
            observation.listener();
        }
    }
}

}  // namespace tavik::notifications
