/*
 * Draws one tutorial step from the script and decides which touches get past it. The pilot id and
 * step index select a row, and each of its points that is given adds a part: the arrow with its
 * ring, the guide, or the message panel with its text. A swallowing overlay claims touches at its
 * own priority, and a button gets through only by being raised to a lower number.
 */
#include "events/PilotManager.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "tables/NewPilotData.h"
#include "widgets/Effects.h"

namespace tavik {
namespace {

// Both coordinates must be above zero, so {0, 200} counts as absent and that part is not drawn.
bool isGiven(Point point) {
    return point.x > 0 && point.y > 0;
}

struct ArrowPose {
    float rotation = 0;
    float scale = 1;
    Point shift{};
    Point bob{};
};

// The picture points right as drawn, so the other directions turn it by a rotation or a scale of
// -1.
ArrowPose poseOf(ArrowDirection direction) {
    switch (direction) {
        case ArrowDirection::Up: return {.rotation = -90, .bob = {0, -35}};
        case ArrowDirection::Down: return {.rotation = 90, .shift = {0, 32}, .bob = {0, -35}};
        case ArrowDirection::Left: return {.scale = -1, .bob = {35, 0}};
        case ArrowDirection::Right: return {.bob = {-35, 0}};
    }
    return {};
}

}  // namespace

CPilotManager::CPilotManager(std::shared_ptr<const CNewPilotData> script, int pilotId, int stepIndex, bool swallow)
    : m_script(std::move(script)), m_pilotId(pilotId), m_stepIndex(stepIndex), m_swallow(swallow) {}

bool CPilotManager::init() {
    Layer::init();
    loadUi();
    if (m_swallow) {
        claimTouches(kPriority);
    }
    return true;
}

const NEWPILOTDATA* CPilotManager::step() const {
    return m_script->findStep(m_pilotId, m_stepIndex);
}

std::string CPilotManager::describe() const {
    return strFormat("%d/%d", m_pilotId, m_stepIndex);
}

void CPilotManager::loadUi() {
    const NEWPILOTDATA* shown = step();
    // A step that the script lacks draws nothing.
    if (!shown) {
        return;
    }
    if (isGiven(shown->cursorPoint)) {
        addArrow(*shown);
    }
    if (isGiven(shown->guidePoint)) {
        addMirrored("guide/pilotnpc1.png", shown->guidePoint, shown->guideMirrored);
    }
    if (isGiven(shown->panelPoint)) {
        addMirrored("guide/msgbox.png", shown->panelPoint, shown->panelMirrored);
        place(this, getLabel(withLineBreaks(shown->description, kMostLineBreaks), 24, kCream, {330, 330}, Align::Left),
              shown->panelPoint + Point{10, -83});
    }
}

void CPilotManager::addArrow(const NEWPILOTDATA& step) {
    const ArrowPose pose = poseOf(step.direction);
    Node* arrow = place(this, sprite("guide/pilot.png"), step.cursorPoint + pose.shift,
                        {.anchor = anchor::kRight, .scale = pose.scale, .rotation = pose.rotation});
    const Action bob = moveBy(0.5f, pose.bob);
    // Each bob is followed by its reverse, so the arrow is back at its start every second and does
    // not drift.
    animate(arrow, repeatForever(sequence(bob, bob.reverse())));
    // Laid on the spot itself, without the shift that moves a downward arrow 32 up.
    place(this, effectForever("ring"), step.cursorPoint);
}

// By a scale, which unlike a flip would carry over to anything laid on the picture.
void CPilotManager::addMirrored(std::string_view picture, Point at, bool mirrored) {
    if (Sprite* shown = place(this, sprite(picture), at); shown && mirrored) {
        shown->setScaleX(-1);
    }
}

void CPilotManager::setButtonPriority(CCButton* button) {
    if (button) {
        // -130 is served ahead of the overlay's -128.
        button->setButtonPriority(kRaisedPriority);
    }
}

void raiseForGuide(CCButton* button) {
    if (scene().getPilotManager()) {
        CPilotManager::setButtonPriority(button);
    }
}

void guideTo(CCButton* button, int pilotId, int stepIndex) {
    // Must come first, because raiseForGuide does nothing until an overlay exists.
    scene().loadPilotUi(pilotId, stepIndex, true);
    raiseForGuide(button);
}

}  // namespace tavik
