/*
 * Builds the popup that shows a player how to grow stronger. loadUI opens the panel and adds the
 * figure for m_type; when the type is known, addPages follows with the title, the page dots and
 * the list of ways. The title and dots are handed to the list, which changes their pictures as the
 * pages turn.
 */
#include "town/Improve.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "engine/Log.h"
#include "town/ImproveWayList.h"

namespace tavik {

bool CImprove::init() {
    Layer::init();
    loadUI();
    return true;
}

void CImprove::loadUI() {
    constexpr int kPriority = CImproveWayList::kButtonPriority;
    NineSlice* background = nineSlice("ui/loadbg.png", {660, 420});
    Node* panel = openModal(background, {.priority = kPriority, .pop = false});
    if (!background) {
        return;  // the shade alone, which still keeps the screen below from touches
    }
    place(panel, getButton({"ui/guanbi.png"}, [this] { _closePanel(); }, {.priority = kPriority}), {631, 391});
    place(panel, nineSlice("ui/propertyBg.png", {480, 336}), {385, 190});
    Sprite* left = flipped(sprite("ui/next.png"));
    Sprite* right = sprite("ui/next.png");
    // The arrows appear as a pair or not at all.
    if (left && right) {
        place(panel, left, {130, 210});
        place(panel, right, {638, 210});
    }
    if (addFigure()) {
        addPages();
    }
}

bool CImprove::addFigure() {
    switch (m_type) {
        case Type::LostFight:
            place(frame(), flipped(sprite("ui/susliks2.png")), {78, 338});
            place(frame(), sprite("ui/losegame.png"), {84, 140});
            return true;
        case Type::Guide: place(frame(), sprite("guide/pilotnpc1.png"), {10, 210}); return true;
    }
    // Both named types return above, so this is reached by a value outside the enum.
    logLine("Improve panel type error!");
    return false;
}

void CImprove::addPages() {
    place(frame(), sprite("ui/improve.png"), {270, 381});
    Sprite* title = place(frame(), sprite("ui/improve01.png"), {402, 381});
    CImproveWayList::Dots dots;
    for (std::size_t page = 0; page < dots.size(); ++page) {
        // The dots stand 35 apart: the one for page 2 is at 298 + 70 = 368.
        dots[page] = place(frame(), sprite("ui/line1.png"), {298 + 35 * page, 15});
    }
    place(frame(), createNode<CImproveWayList>(title, dots), {330, 210});
}

void CImprove::_closePanel() {
    scene().setJumpTo(JumpTo::Nothing);
    clearLayer();
}

}  // namespace tavik
