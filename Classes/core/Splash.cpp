/*
 * Checks the network every 0.03 seconds, taking an unknown state for none, and opens the login
 * scene half a second after finding one; _gameStart() first stops the polling, which runs on until
 * then.
 */
#include "core/Splash.h"

#include "engine/Sprite.h"
#include "host/Host.h"
#include "login/Login.h"

namespace tavik {

Scene* CSplash::scene() {
    auto* scene = make<Scene>();
    scene->addChild(createNode<CSplash>());
    return scene;
}

bool CSplash::init() {
    Layer::init();
    place(this, sprite("ui/logo.jpg"), kWindowCentre);
    schedule(&CSplash::_checkNet, 0.03f);
    return true;
}

void CSplash::_checkNet() {
    if (host().getNetState().value_or(false)) {
        scheduleOnce(&CSplash::_gameStart, 0.5f);
    }
}

void CSplash::_gameStart() {
    unscheduleAll();
    loginScene().replaceSelf();
}

}  // namespace tavik
