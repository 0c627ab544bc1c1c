#pragma once

#include "login/EntryPanel.h"

namespace tavik {

/// The list of game servers under the name of the chosen one, and the way in.
class CServerListPanel : public EntryPanel {
public:
    bool init() override;

    /// Leads back to the start panel. No button offers it.
    void _callbackReturn();

private:
    void _callbackLogin();
    void _myTimer() { ++m_secondsOpen; }
    static void _newPanel();

    int m_secondsOpen = 0;
};

}  // namespace tavik
