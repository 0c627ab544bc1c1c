/*
 * Shows a queue of pictures by a timer and ends with a greeting. Play handles both: each call
 * clears the layer and shows the front picture, or the greeting once the queue is empty.
 */
#include "login/CutScene.h"

#include "core/Ui.h"

namespace tavik {

bool CCutScene::init() {
    Layer::init();
    for (const char* picture : {"scene/10.jpg", "scene/11.jpg", "scene/12.jpg"}) {
        textures::load(picture);
        m_queue.push_back({picture});
    }
    // Called directly because the timer first fires after a second. The pictures thus come at 0, 1
    // and 2 seconds, the greeting at 3.
    Play();
    schedule(&CCutScene::Play, 1);
    return true;
}

void CCutScene::Play() {
    removeAllChildren();
    if (m_queue.empty()) {
        return showGuide();
    }
    place(this, sprite(m_queue.front().picture), kWindowCentre);
    m_queue.pop_front();
}

void CCutScene::showGuide() {
    place(this, sprite("guide/pilotnpc1.png"), {370, 210});
    Node* box = place(this, sprite("guide/msgbox.png"), {706, 294});
    place(box, label(text("PILOT1"), {.size = 20, .box = {330, 64}, .align = Align::Left, .colour = kCream}),
          {202, 110});
}

void CCutScene::onExit() {
    Layer::onExit();
    removeAllChildren();
    textures::dropAll();
}

}  // namespace tavik
