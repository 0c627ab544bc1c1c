#pragma once

#include <functional>
#include <string_view>

#include "engine/Object.h"

namespace tavik::notifications {

// An observer has one listener for a name, and is forgotten when it is destroyed.
void observe(Object* observer, std::string_view name, std::function<void()> listener);
void forget(Object* observer, std::string_view name);
void post(std::string_view name);

}  // namespace tavik::notifications
