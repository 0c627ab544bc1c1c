/*
 * Gives scenes and layers their window-sized defaults and ties a layer's touch and key
 * registration to its time on stage. Switching input on off stage only sets a flag; onEnter then
 * registers the layer, and onExit takes it out again while the flag stays for the next entry.
 */
#include "engine/Layer.h"

#include "engine/Canvas.h"
#include "engine/Input.h"

namespace tavik {

Scene::Scene() {
    // The position refers to the corner, while rotation and scaling still turn about the centre.
    setPositionedByCorner(true);
    setAnchor(anchor::kCentre);
    setContentSize(kWindowSize);
}

Layer::Layer() {
    setPositionedByCorner(true);
    setAnchor(anchor::kCentre);
}

Layer::~Layer() = default;

bool Layer::init() {
    setContentSize(kWindowSize);
    return true;
}

// The layer registers before its children enter. As the dispatcher puts newcomers ahead of equals,
// children of the same priority get a touch before their parent.
void Layer::onEnter() {
    if (m_touchEnabled) {
        registerWithTouchDispatcher();
    }
    if (m_keysEnabled) {
        keys().add(this);
    }
    Node::onEnter();
}

void Layer::onExit() {
    if (m_touchEnabled) {
        touches().remove(this);
    }
    if (m_keysEnabled) {
        keys().remove(this);
    }
    Node::onExit();
}

void Layer::claimTouches(Code priority, bool swallow) {
    // Switching off and on again is what applies the new values, because the dispatcher ignores a
    // node that it already has.
    setTouchEnabled(false);
    m_targeted = true;
    m_touchPriority = priority.value;
    m_swallow = swallow;
    setTouchEnabled(true);
}

void Layer::setTouchEnabled(bool enabled) {
    if (m_touchEnabled == enabled) {
        return;
    }
    m_touchEnabled = enabled;
    if (!enabled) {
        touches().remove(this);
    } else if (isOnStage()) {
        registerWithTouchDispatcher();
    }
}

void Layer::setTouchPriority(Code priority) {
    m_touchPriority = priority.value;
    if (m_touchEnabled) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

void Layer::registerWithTouchDispatcher() {
    // Touches enabled without claimTouches lead to no registration here.
    if (m_targeted) {
        touches().add(this, m_touchPriority, m_swallow);
    }
}

void Layer::setKeysEnabled(bool enabled) {
    m_keysEnabled = enabled;
    if (!enabled) {
        keys().remove(this);
    } else if (isOnStage()) {
        keys().add(this);
    }
}

void ColourLayer::draw(Canvas& canvas) {
    canvas.fill({{}, getContentSize()}, {getColour(), getOpacity()});
}

Layer* plainLayer() {
    return createNode<Layer>();
}

ColourLayer* colourLayer(Colour colour, int opacity, Size size) {
    auto* layer = make<ColourLayer>();
    layer->setColour(colour);
    layer->setOpacity(opacity);
    layer->setContentSize(size);
    return layer;
}

}  // namespace tavik
