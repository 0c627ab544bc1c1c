#pragma once

#include <vector>

#include "engine/Layer.h"

namespace tavik {

struct Quad;

// What the engine tells the game about the life of the process.
class Application {
public:
    virtual ~Application() = default;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

// Owns the running scene and advances the game one frame at a time. Whoever owns the clock calls `step`.
class Director {
public:
    // Both take effect in a later frame. With a fade, the old scene leaves and the new one enters half-way through,
    // and touches are off throughout. After a shut-down the director starts again with the scene it is given next;
    // one asked for by an exit callback of the shut-down itself never runs.
    void runWithScene(Scene* scene) { replaceScene(scene); }
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    Scene* getRunningScene() const { return m_running; }
    // Always on stage and drawn over the running scene: the place for dialogs that are not the game's own.
    Scene& overlay();
    bool isChangingScene() const { return m_next || m_fadeElapsed < m_fadeSeconds; }

    float getFrameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }
    // Stretches every timer and action.
    float getTimeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    // Asks for the end of the application, which comes with the next frame.
    void end() { m_ending = true; }
    bool hasEnded() const { return m_ended; }

    void step(float seconds);
    void buildFrame(std::vector<Quad>& list, float pixelsPerPoint);
    // Takes the running scene off the stage, and ends the application.
    void shutDown();

private:
    void advanceSceneChange(float seconds);
    void switchTo(Ref<Scene> scene);

    Ref<Scene> m_running;
    Ref<Scene> m_next;
    Scene m_overlay;
    float m_fadeSeconds = 0;
    float m_fadeElapsed = 0;
    float m_frameInterval = 1.0f / 60;
    float m_timeScale = 1;
    bool m_blockingTouches = false;
    bool m_animating = true;
    bool m_ending = false;
    bool m_ended = false;
    bool m_shuttingDown = false;
};

Director& director();

}  // namespace tavik
