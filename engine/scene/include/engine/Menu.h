#pragma once

#include <functional>

#include "engine/Layer.h"

namespace tavik {

// A picture that a menu makes tappable. The pressed picture may be null.
class MenuItem : public Node {
public:
    MenuItem(Node* normal, Node* pressed, std::function<void()> action);

    void setPressed(bool pressed);
    void activate();

private:
    Ref<Node> m_normal;
    Ref<Node> m_pressed;
    std::function<void()> m_action;
};

// Takes the touches that fall on its MenuItem children, at priority -128.
class Menu : public Layer {
public:
    Menu();

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

private:
    MenuItem* itemAt(Point world) const;
    void select(MenuItem* item);

    Weak<MenuItem> m_selected;
};

}  // namespace tavik
