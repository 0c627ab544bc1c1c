/*
 * Gives its callers the one shared `Platform`, held by `lasting`.
 */
#include "engine/Platform.h"

#include "engine/Lasting.h"

namespace tavik {

Platform& platform() {
    return lasting<Platform>();
}

}  // namespace tavik
