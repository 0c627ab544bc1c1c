#pragma once

#include <optional>

#include "widgets/Modal.h"

namespace tavik {

class CCButton;

/// Picks the holy monster for one slot of the altar.
class CChangeMonster : public CModalLayer {
public:
    static CChangeMonster* create() { return createNode<CChangeMonster>(); }

    bool init() override;
    /// Slots count from 1.
    void setPlace(int slot) { m_slot = slot; }
    void exitThis() { exit(); }

private:
    void loadUi();
    void addHolyMonster(int row, Node* cell);
    void seleteHoly(int monsterId, CCButton* button);
    void renewalChange();

    int m_slot = 1;
    std::optional<int> m_picked;
    bool m_guided = false;
    Weak<Node> m_selection;
    Ref<Label> m_effect;
    Ref<CCButton> m_replaceButton;
};

}  // namespace tavik
