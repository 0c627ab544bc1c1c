#pragma once

#include "engine/Node.h"

namespace tavik {

class Scene : public Node {
public:
    Scene();
};

// The base of screens and panels. It has the window's size once its `init` has run.
class Layer : public Node {
public:
    Layer();
    ~Layer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Makes the layer a targeted handler, and switches touch on. It claims every touch unless it overrides "began".
    void claimTouches(Code priority, bool swallow = true);
    // Alone, this blocks nothing: the layer must also be targeted. Off and on again registers anew.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // Registers anew when touch is on.
    void setTouchPriority(Code priority);
    int getTouchPriority() const { return m_touchPriority; }
    // Runs on entering the stage with touch on. An override adds the layer to `touches()` as it sees fit.
    virtual void registerWithTouchDispatcher();

    void setKeysEnabled(bool enabled);
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}

private:
    int m_touchPriority = 0;
    bool m_touchEnabled = false;
    bool m_targeted = false;
    bool m_swallow = true;
    bool m_keysEnabled = false;
};

class ColourLayer : public Layer {
public:
    void draw(Canvas& canvas) override;
};

// An empty layer of the window's size.
Layer* plainLayer();
ColourLayer* colourLayer(Colour colour, int opacity, Size size = kWindowSize);

}  // namespace tavik
