/*
 * Starts the director at the splash with a frame interval of 0.025 seconds (40 frames a second),
 * and pauses and resumes it along with the audio.
 */
#include "core/AppDelegate.h"

#include "core/FileManager.h"
#include "core/Splash.h"
#include "engine/Audio.h"

namespace tavik {

AppDelegate::~AppDelegate() {
    audio::shutDown();
}

bool AppDelegate::applicationDidFinishLaunching() {
    constexpr float kFrameInterval = 0.025f;
    director().setFrameInterval(kFrameInterval);
    director().runWithScene(CSplash::scene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    director().stopAnimation();
    audio::pauseMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    director().startAnimation();
    // The switch is read afresh here, so music that is turned off stays paused.
    if (CFileManager::instance()->readSysCfg().sound == 1) {
        audio::resumeMusic();
    }
}

}  // namespace tavik
