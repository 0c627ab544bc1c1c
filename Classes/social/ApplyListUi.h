#pragma once

#include "social/PagedPlayers.h"

namespace tavik {

/// The players who ask to be the player's friend.
class CApplyListUi : public CPagedPlayers {
public:
    bool init() override;

    /// The server has taken the answer: its request leaves the list.
    void renewUi();

private:
    enum class Answer { Refuse = 0, Agree = 1 };

    std::vector<PLAYERDATA>& players() const override { return data().getApplyListData(); }
    void fillCell(TableCell* cell, int pageIndex) override;

    void manner(int index, Answer answer);
    void constraintGuidance(bool answered);

    int m_answered = CNewFriendData::kNoRow;
};

}  // namespace tavik
