#pragma once

#include "engine/Director.h"

namespace tavik {

// Starts the game at the splash, and keeps the music in step with the window's visibility.
class AppDelegate : public Application {
public:
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace tavik
