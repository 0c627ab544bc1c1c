#pragma once

#include <optional>

#include "widgets/Modal.h"

namespace tavik {

class CCButton;

/// Picks the holy monster for one slot of the altar.
class CChangeMonster : public CModalLayer {
public:
    /// In the panel: the replace button and the picked monster's effect text; in a cell, the selection effect.
    static constexpr int kReplaceTag = 10;
    static constexpr int kEffectTag = 222;
    static constexpr int kSelectionTag = 5;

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
