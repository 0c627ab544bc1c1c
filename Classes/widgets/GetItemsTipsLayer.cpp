/*
 * Keeps one blocking panel and makes sure that it hangs in a scene whenever `instance` returns it.
 */
#include "widgets/GetItemsTipsLayer.h"

#include "core/Ui.h"
#include "engine/Director.h"

namespace tavik {
namespace {

constexpr int kPanelZ = 19879;
constexpr int kPriority = -132;

}  // namespace

CGetItemsTipsLayer* CGetItemsTipsLayer::instance() {
    CGetItemsTipsLayer* layer = current() ? current() : createCurrent(nullptr, kPanelZ);
    // Covers a new layer, created without a parent, as well as an existing one that was detached.
    // One that has a parent stays where it is.
    if (!layer->getParent()) {
        place(director().getRunningScene(), layer, {}, {.z = kPanelZ});
    }
    return layer;
}

bool CGetItemsTipsLayer::init() {
    Layer::init();
    claimTouches(kPriority);
    Node* panel = place(this, sprite("ui/tipsBg.png"), kWindowCentre, {.z = 1});
    CCButton* ok = getButton(kGreenButton, [] {}, {.caption = text("P_QUEDING"), .priority = kPriority});
    place(panel, withLayeredPress(ok, kGreenButton), {260, 60}, {.z = 3});
    return true;
}

}  // namespace tavik
