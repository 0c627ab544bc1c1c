#pragma once

#include <string_view>
#include <vector>

#include "widgets/Button.h"

namespace tavik {

/// The touch priority of the town's buildings and buttons.
inline constexpr int kTownButtonPriority = 30;

/// The small buttons that spring out of a building.
class SubMenu {
public:
    enum class Slot { Top, Left, Right };

    SubMenu() = default;
    /// The buttons start from `home` on the building, and go back there.
    explicit SubMenu(Node* building, Point home = {}) : m_building(building), m_home(home) {}

    /// The tag is the button's on the building.
    CCButton* add(Slot slot, int tag, std::string_view frameName, OnClick onClick);

    bool isOpen() const { return m_open; }
    /// Whether every button has its picture. Without them all the menu does not open.
    bool isComplete() const;
    /// Where two buttons share a slot, `unused` names the one that stays hidden. False when it cannot open.
    bool open(const CCButton* unused = nullptr);
    void close();

private:
    struct Entry {
        Ref<CCButton> button;
        Slot slot;
    };

    Weak<Node> m_building;
    Point m_home;
    std::vector<Entry> m_entries;
    bool m_open = false;
};

}  // namespace tavik
