#pragma once

#include <vector>

#include "social/EctypeData.h"
#include "widgets/ListView.h"

namespace tavik {

/// Lets the captain hire a friend for an empty place. The dungeon's screen is hidden meanwhile.
class CTeamFriend : public Layer {
public:
    explicit CTeamFriend(int place) : m_place(place) {}

    bool init() override;
    void loadTableView(const std::vector<FRIENDSHELPOUSDATA>& friends);

private:
    void friendCell(TableCell* cell, const FRIENDSHELPOUSDATA& helper);
    void selectCall(std::uint32_t friendId);
    void exitCall();

    int m_place;
    Ref<CListView> m_list;
};

}  // namespace tavik
