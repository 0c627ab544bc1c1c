/*
 * Shows one note at a time: instance() creates the layer when there is none and otherwise gives
 * the standing one a new text. Each showMsgView() starts the time afresh, and the timer and a
 * touch both end in purge().
 */
#include "widgets/TipsLayer.h"

#include "core/Ui.h"
#include "engine/Director.h"

namespace tavik {
namespace {

constexpr int kTipsZ = 1988;
constexpr int kPriority = -131;

}  // namespace

CCTipsLayer* CCTipsLayer::instance(std::string_view message, std::optional<std::string_view> title, Scene* scene,
                                   float seconds) {
    // The scene matters only here; a note already standing stays where it is.
    if (!current()) {
        createCurrent(scene ? scene : director().getRunningScene(), kTipsZ, kWindowCentre - Point{110, 60});
    }
    current()->showMsgView(message, title ? std::string(*title) : text("J_TS"), seconds);
    return current();
}

bool CCTipsLayer::init() {
    Layer::init();
    claimTouches(kPriority);
    place(this, sprite("card/blue.png"), {}, {.z = 1, .anchor = anchor::kBottomLeft});
    m_title = place(this, label("", {.font = "Aril", .size = 12, .box = {100, 20}}), {100, 100}, {.z = 2});
    m_message = place(this, label("", {.font = "Aril", .size = 12, .box = {200, 100}}), {117, 90}, {.z = 2});
    return true;
}

void CCTipsLayer::showMsgView(std::string_view message, std::string_view title, float seconds) {
    m_message->setString(message);
    m_title->setString(title);
    // Without this the timer of the previous message would take the new one away early.
    unscheduleAll();
    scheduleOnce(&CCTipsLayer::purge, seconds);
}

bool CCTipsLayer::ccTouchBegan(const Touch& /*touch*/) {
    // This may destroy the layer, so no member may be used after it.
    purge();
    return true;
}

}  // namespace tavik
