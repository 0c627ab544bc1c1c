/*
 * Runs the game's main cycle: step moves a scene change on, advances the scheduled tasks and then
 * drains the pool, while buildFrame draws the scene, the fade and the overlay in that order. A new
 * scene waits in m_next until the fade is half over, with touches off until the change is done.
 */
#include "engine/Director.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Scheduler.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/Lasting.h"

namespace tavik {

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    if (m_shuttingDown) {
        return;
    }
    // Asking for a scene after a shutdown starts the director afresh, with no fade left over.
    if (std::exchange(m_ended, false)) {
        m_ending = false;
        m_fadeSeconds = m_fadeElapsed = 0;
    }
    // If a scene is already waiting, only the target changes and the fade under way goes on.
    // Asking for the running scene drops the waiting one.
    const bool fadingOut = m_next != nullptr;
    m_next = scene == m_running ? nullptr : scene;
    if (m_next && !fadingOut) {
        m_fadeSeconds = fadeSeconds;
        m_fadeElapsed = 0;
        m_blockingTouches = true;
        touches().setEnabled(false);
    }
}

Scene& Director::overlay() {
    if (!m_overlay.isOnStage()) {
        m_overlay.onEnter();
    }
    return m_overlay;
}

void Director::step(float seconds) {
    if (m_ending) {
        return shutDown();
    }
    advanceSceneChange(seconds);
    scheduler().advance(seconds * m_timeScale);
    drainPool();
}

void Director::advanceSceneChange(float seconds) {
    m_fadeElapsed = std::min(m_fadeElapsed + seconds, m_fadeSeconds);
    // The switch happens at full darkness. A fade of 0 seconds passes this test at once, so the
    // scene changes in the next step.
    if (m_next && m_fadeElapsed >= m_fadeSeconds / 2) {
        switchTo(std::exchange(m_next, nullptr));
    }
    if (!isChangingScene() && std::exchange(m_blockingTouches, false)) {
        touches().setEnabled(true);
    }
}

void Director::switchTo(Ref<Scene> scene) {
    // This reference keeps the old scene alive through its exit and cleanup.
    if (const Ref<Scene> old = m_running) {
        old->onExit();
        old->cleanup();
    }
    m_running = std::move(scene);
    if (m_running) {
        m_running->onEnter();
    }
}

void Director::shutDown() {
    // While m_shuttingDown is set, replaceScene does nothing, so an exit callback cannot bring in
    // a new scene.
    m_ending = m_ended = m_shuttingDown = true;
    m_next = nullptr;
    switchTo(nullptr);
    drainPool();
    m_shuttingDown = false;
}

void Director::buildFrame(DrawList& list, float pixelsPerPoint) {
    list.clear();
    Canvas canvas(list, pixelsPerPoint);
    if (m_running) {
        m_running->visit(canvas);
    }
    if (m_fadeElapsed < m_fadeSeconds) {
        // Rises from 0 to 1 at half time and falls back: 0.5 of 2 seconds gives 1 - |0.5 - 1| =
        // 0.5.
        const float darkness = 1 - std::abs(2 * m_fadeElapsed / m_fadeSeconds - 1);
        canvas.fill({{}, kWindowSize}, {{0, 0, 0}, static_cast<int>(255 * darkness)});
    }
    m_overlay.visit(canvas);
}

Director& director() {
    return lasting<Director>();
}

}  // namespace tavik
