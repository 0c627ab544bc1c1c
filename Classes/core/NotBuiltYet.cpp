/*
 * Logs the name it is given and lets the caller carry on.
 */
#include "core/NotBuiltYet.h"

#include "engine/Log.h"

namespace tavik {

void notBuiltYet(std::string_view what) {
    logLine("not built yet: ", what);
}

}  // namespace tavik
