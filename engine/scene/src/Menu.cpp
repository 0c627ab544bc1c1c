/*
 * Makes buttons out of pairs of nodes and lets a menu choose among them by touch. The menu claims
 * a touch only if it begins on an item, moves the selection with the finger, and runs the action
 * of the item selected when the finger lifts.
 */
#include "engine/Menu.h"

namespace tavik {

MenuItem::MenuItem(Node* normal, Node* pressed, std::function<void()> action)
    : m_normal(normal), m_pressed(pressed), m_action(std::move(action)) {
    setAnchor(anchor::kCentre);
    setContentSize(sizeOf(normal));
    place(this, normal, getContentSize().centre());
    place(this, pressed, getContentSize().centre(), {.visible = false});
}

void MenuItem::setPressed(bool pressed) {
    // An item without a pressed picture keeps showing its normal one.
    setShown(m_normal, !pressed || !m_pressed);
    setShown(m_pressed, pressed);
}

void MenuItem::activate() {
    if (m_action) {
        // The action may remove the menu that holds this item.
        const HoldAncestry hold(this);
        m_action();
    }
}

Menu::Menu() {
    // Lower numbers are asked first, so menus come before handlers with higher ones.
    constexpr int kPriority = -128;
    claimTouches(kPriority);
}

MenuItem* Menu::itemAt(Point world) const {
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isShown() && item->containsWorldPoint(world)) {
            return item;
        }
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (m_selected) {
        m_selected->setPressed(false);
    }
    m_selected = item;
    if (item) {
        item->setPressed(true);
    }
}

bool Menu::ccTouchBegan(const Touch& touch) {
    select(itemAt(touch.location));
    return m_selected != nullptr;
}

// Sliding off an item deselects it, and lifting there runs nothing.
void Menu::ccTouchMoved(const Touch& touch) {
    select(itemAt(touch.location));
}

void Menu::ccTouchEnded(const Touch&) {
    // Remembered first, as clearing the selection forgets it.
    MenuItem* item = m_selected;
    select(nullptr);
    if (item) {
        item->activate();
    }
}

void Menu::ccTouchCancelled(const Touch&) {
    select(nullptr);
}

}  // namespace tavik
