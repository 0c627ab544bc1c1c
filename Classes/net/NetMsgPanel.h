#pragma once

#include "core/ScreenArguments.h"
#include "widgets/Modal.h"

namespace tavik {

/// Says that the connection is gone, and offers the way out of the game.
class CNetMsgPanel : public CModalLayer {
public:
    static constexpr int kReconnectButtonTag = 1;

    explicit CNetMsgPanel(ReconnectKind kind) : m_kind(kind) {}

    bool init() override;

    void btnExit();
    void btnReconnect();

private:
    static void clearData();
    void addMessage();
    void addButtons();

    ReconnectKind m_kind;
};

}  // namespace tavik
