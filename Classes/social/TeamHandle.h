#pragma once

#include <array>
#include <memory>
#include <optional>

#include "social/EctypeData.h"
#include "social/TeamViews.h"

namespace tavik {

class CTeamRoomChat;

/// The room in which a team gathers. It only shows what the server says, and asks for changes.
class CTeamHandle : public Layer {
public:
    // The start button of a captain and the leave button of a member.
    static constexpr int kStartTag = 1;
    static constexpr int kLeaveTag = 2;

    CTeamHandle();
    ~CTeamHandle() override;

    bool init() override;
    bool ccTouchBegan(const Touch& touch) override;

    void renewRoomNumberAndName();
    /// Gives way to the formation once the captain has started.
    void renewTeamUi();

    bool getCaptainState() const { return m_captain; }
    CTeamRoomChat* getTeamRoomChat() const;

private:
    enum class Operation { ViewLineup, Befriend, MakeCaptain, Kick };

    void loadBaseUi();
    void teamUi();
    void operationNode();
    void addOperation(Node* panel, Operation operation, std::string_view captionKey, float y, int priority);
    void renewButton();

    void exit() const;
    void select(int index);
    void hideMark();
    void clearSelection();
    void operation();
    void operationFunction(Operation operation);
    void addFriends(int place);

    TeamMembers& members() { return m_data->getEctypeTeamList(); }

    std::shared_ptr<CEctypeData> m_data;
    std::array<MemberView, kPlaceCount> m_views;
    std::array<Ref<CCButton>, kPlaceCount> m_addButtons;
    std::optional<int> m_selection;
    bool m_captain = false;
    Ref<CTeamRoomChat> m_chat;
    Ref<CCButton> m_exitButton;
    Ref<Node> m_captainPanel;
    Ref<Node> m_memberPanel;
    Ref<Label> m_number;
    Ref<Label> m_staminaCost;
    Ref<Label> m_name;
};

}  // namespace tavik
