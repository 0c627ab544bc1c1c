/*
 * Empties the SCREEN entries by expanding the entry list with a setter call for them and nothing
 * for KEPT_SCREEN and DATA.
 */
#include "core/SceneRegistry.h"

namespace tavik {

SceneRegistry::SceneRegistry() = default;
SceneRegistry::~SceneRegistry() = default;

void SceneRegistry::forgetScreens() {
#define TAVIK_FORGET(Class, Name) set##Name(nullptr);
#define TAVIK_KEEP(Class, Name)
    TAVIK_SCENE_ENTRIES(TAVIK_FORGET, TAVIK_KEEP, TAVIK_KEEP)
#undef TAVIK_FORGET
#undef TAVIK_KEEP
}

}  // namespace tavik
