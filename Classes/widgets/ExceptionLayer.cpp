/*
 * Keeps a single notice box on the running scene and reuses it while it is open. `instance` is the
 * way in, and `clearLayer` drops the box and replaces the main scene.
 */
#include "widgets/ExceptionLayer.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "engine/Director.h"

namespace tavik {
namespace {

constexpr int kNoticeZ = 10241024;
constexpr int kPriority = -10241024;

}  // namespace

CExceptionLayer* CExceptionLayer::instance(std::string_view notice) {
    CExceptionLayer* box = current() ? current() : createCurrent(director().getRunningScene(), kNoticeZ);
    // Has to follow creation, because `init` makes the label that `setLabel` writes to.
    box->setLabel(notice);
    return box;
}

bool CExceptionLayer::init() {
    Layer::init();
    Node* panel = openModal(nineSlice("ui/tipsBg.png"), {.priority = kPriority, .z = 2, .shadeZ = 1, .tagged = true});
    addTitle(panel, text("P_TISHI"), {268, 410}, {263, 395})->setColour(kRed);
    CCButton* ok = getButton(kGreenButton, [this] { exit(); }, {.caption = text("P_QUEDING"), .priority = kPriority});
    ok->setContentSize(ok->getContentSize() * 0.7f);
    place(panel, ok, {268, 75});
    m_notice = place(panel, getLabel("", 22, kWhite, {350, 250}), {272, 140}, {.z = 2});
    return true;
}

void CExceptionLayer::clearLayer() {
    // No member is used from here on, as this call gives up the layer.
    freeInstance();
    scene().replaceMain();
}

}  // namespace tavik
