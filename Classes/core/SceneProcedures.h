#pragma once

#include <concepts>
#include <utility>

#include "core/MainScene.h"

// What the scene's operations are made of. Each gives its screen back, or null when the screen's `init` failed.
namespace tavik {

/// Puts a screen into its class's entry of the registry, if there is one.
template <class Screen>
Screen* record(Screen* screen) {
    if constexpr (requires { scene().record(Weak<Screen>()); }) {
        scene().record(Weak<Screen>(screen));
    }
    return screen;
}

/// A recorded screen whose `init` has not run.
template <class Screen, class... Args>
Screen* construct(Args&&... args) {
    return record(make<Screen>(std::forward<Args>(args)...));
}

/// A recorded and initialised screen. One with a `create()` of its own is recorded after its `init`; any other is
/// built in place, and can already be found while its `init` runs.
template <class Screen, class... Args>
Screen* build(Args&&... args) {
    if constexpr (sizeof...(Args) == 0 && requires {
                      { Screen::create() } -> std::same_as<Screen*>;
                  }) {
        return record(Screen::create());
    } else {
        Screen* screen = construct<Screen>(std::forward<Args>(args)...);
        return screen->init() ? screen : record<Screen>(nullptr);
    }
}

template <class Screen>
Screen* show(Screen* screen, ZOrder z = kZScreen) {
    scene().addChild(screen, z);
    return screen;
}

/// Adds a screen over whatever is shown.
template <class Screen, class... Args>
Screen* popUp(ZOrder z, Args&&... args) {
    return show(build<Screen>(std::forward<Args>(args)...), z);
}

/// Makes a screen the only one. The old screens go first, so no argument may refer into them.
template <class Screen, class... Args>
Screen* switchTo(Args&&... args) {
    scene().clearScreens();
    return popUp<Screen>(kZScreen, std::forward<Args>(args)...);
}

/// Adds the popups that the last fight left owed over the screen to which it returned.
inline void showAfterFight(const Node* screen) {
    if (screen) {
        scene().isUpPlayerLv();
    }
    scene().loadOwedImproveFrame();
}

}  // namespace tavik
