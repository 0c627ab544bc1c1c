#pragma once

#include "social/PagedPlayers.h"
#include "widgets/Button.h"

namespace tavik {

/// The player's friends. The selected one's card makes way for what can be done with that friend.
class CPlayerListUi : public CPagedPlayers {
public:
    bool init() override;

    /// The friend that takes the removed one's place becomes the selected one.
    void renewRemoveFriend();

private:
    enum class Operation { LeaveMessage, GiveEnergy, ViewLineup, Remove };

    std::vector<PLAYERDATA>& players() const override { return data().getPlayerListData(); }
    void fillCell(TableCell* cell, int row) override;

    Node* operateButton(const PLAYERDATA& shown, int row);
    void cellTableView();
    static void renewSelectUi(bool selected, TableCell* cell);
    void simulateButton(int row);
    void operate(Operation operation, int row, CCButton* sender);
    void constraintGuidance();

    int m_selected = 0;
};

}  // namespace tavik
