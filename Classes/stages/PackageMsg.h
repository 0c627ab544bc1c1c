#pragma once

#include "core/ScreenArguments.h"
#include "widgets/Modal.h"

namespace tavik {

/// Warns that a backpack is full before a stage is challenged, and lets the player go on all the same.
class CPackageMsg : public CModalLayer {
public:
    CPackageMsg(PackWarning mode, Node* sender) : m_mode(mode), m_sender(sender) {}

    bool init() override;

private:
    void _loadUI();
    void _runAnimation();
    void _startFight();

    PackWarning m_mode;
    /// The challenge button, which must outlast its cell: the strip can scroll under the warning.
    Ref<Node> m_sender;
};

}  // namespace tavik
