#pragma once

#include <array>
#include <optional>

#include "social/EctypeData.h"
#include "social/TeamViews.h"

namespace tavik {

/// The last step before a team's fight: the captain drags the members to their places while the others wait.
class CTeamFormation : public Layer {
public:
    CTeamFormation(int dungeonId, bool captain);

    bool init() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

private:
    void loadEctypeInfo();
    void teamFormation();
    void upDataTime();
    void requestFightData();
    std::optional<int> frameAt(Point point) const;
    void renewFormation(std::optional<int> target);
    void changeNamePlace(int index);

    int m_dungeonId;
    bool m_captain;
    /// A copy, so that what is sent is what the captain sees, whatever the server says meanwhile.
    TeamMembers m_members;
    std::array<MemberView, kPlaceCount> m_views;
    std::optional<int> m_picked;
    int m_counter;
    Ref<Node> m_frames;
    Ref<Label> m_backCaption;
    Ref<Label> m_countdown;
};

}  // namespace tavik
