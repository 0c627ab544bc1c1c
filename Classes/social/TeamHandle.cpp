#include "social/TeamHandle.h"

#include <algorithm>

#include "core/MainScene.h"
#include "data/User.h"
#include "net/Request.h"
#include "social/FormATeamManage.h"
#include "social/NewFriendData.h"
#include "social/TeamRoomChat.h"

namespace tavik {
namespace {

constexpr int kButtonPriority = CFormATeamManage::kButtonPriority;
constexpr int kCaptainPriority = kButtonPriority - 1;
constexpr Point kFirstPlace{290, 500};
constexpr Size kPlaceSize{100, 100};
constexpr Size kHeaderBox{250, 32};

}  // namespace

CTeamHandle::CTeamHandle() : m_data(scene().shareEctypeData()) {}

CTeamHandle::~CTeamHandle() = default;

bool CTeamHandle::init() {
    Layer::init();
    claimTouches(CFormATeamManage::kPriority);
    loadBaseUi();
    return true;
}

CTeamRoomChat* CTeamHandle::getTeamRoomChat() const {
    return m_chat.get();
}

void CTeamHandle::loadBaseUi() {
    place(this, nineSlice("ui/neirongkuang.png", {345, 510}), {223, 320});
    ButtonOptions options{.caption = text("J_OPERATION"), .fontSize = 30, .priority = kButtonPriority};
    place(this,
          getButton(
              kGreenAshButton, [this] { operation(); }, options),
          {305, 120});
    options.caption = "";
    m_exitButton = place(this,
                         getButton(
                             kGreenAshButton, [this] { exit(); }, options),
                         {138, 120});

    m_number = addLeftLabel(this, "", 24, kHeaderBox, {585, 550});
    addLeftLabel(this, text("FUBEN_XHTL") + ":", 24, kHeaderBox, {745, 550});
    m_staminaCost = addLeftLabel(this, "", 24, kHeaderBox, {855, 550});
    m_name = place(this, getLabel("", 24, kWhite, {200, 32}), {218, 590});

    m_chat = place(this, createNode<CTeamRoomChat>());
    teamUi();
    operationNode();
    renewTeamUi();
}

void CTeamHandle::teamUi() {
    addPlaceFrames(this, kFirstPlace);
    for (int index = 0; index < kPlaceCount; ++index) {
        const Point at = placePosition(kFirstPlace, index);
        const auto pick = [this, index] { select(index); };
        const auto invite = [this, index] { addFriends(index + 1); };
        // The select button carries the place's index and the add button its number, one more.
        place(this, getButton(nullptr, pick, {.priority = kButtonPriority, .size = kPlaceSize}), at, {.tag = index});
        CCButton* add = place(this, getButton(nullptr, invite, {.priority = kCaptainPriority, .size = kPlaceSize}), at,
                              {.tag = index + 1});
        animate(place(add, sprite("ui/add.png"), {}, {.z = 5}), repeatForever(sequence(fadeOut(1), fadeIn(1))));
        m_addButtons[index] = add;
    }
}

void CTeamHandle::operationNode() {
    m_captainPanel = place(this, make<Node>(), {}, {.z = 1, .visible = false});
    addOperation(m_captainPanel.get(), Operation::ViewLineup, "PAY_CHECK", 460, kCaptainPriority);
    addOperation(m_captainPanel.get(), Operation::Befriend, "FRIEND_JHY", 345, kCaptainPriority);
    addOperation(m_captainPanel.get(), Operation::MakeCaptain, "TEAM_GETCAPTAIN", 230, kCaptainPriority);
    addOperation(m_captainPanel.get(), Operation::Kick, "TEAM_KICKOUT", 115, kCaptainPriority);

    m_memberPanel = place(this, make<Node>(), {}, {.z = 1, .visible = false});
    addOperation(m_memberPanel.get(), Operation::ViewLineup, "PAY_CHECK", 250, kButtonPriority);
    addOperation(m_memberPanel.get(), Operation::Befriend, "FRIEND_JHY", 135, kButtonPriority);
}

void CTeamHandle::addOperation(Node* panel, Operation operation, std::string_view captionKey, float y, int priority) {
    const ButtonLook look{operation == Operation::Kick ? "ui/bigred.png" : "ui/biggreen.png"};
    const ButtonOptions options{.caption = text(captionKey), .fontSize = 30, .priority = priority};
    place(panel,
          getButton(
              look, [this, operation] { operationFunction(operation); }, options),
          {440, y}, {.tag = operation});
}

void CTeamHandle::renewButton() {
    m_exitButton->setLook(m_captain ? kGreenButton : kRedButton);
    m_exitButton->setCaption(text(m_captain ? "KMCJ_KS" : "J_EXIT"));
    m_exitButton->setTag(m_captain ? kStartTag : kLeaveTag);
}

void CTeamHandle::renewRoomNumberAndName() {
    m_number->setString(text("E_ROOMNUMBER") + strFormat(": %03d", m_data->getRoomNumber()));
    m_name->setString(m_data->getRoomName());
    showStaminaCost(m_staminaCost.get(), m_data->getExpendPower());
}

void CTeamHandle::renewTeamUi() {
    if (m_data->getTeamState() == TeamState::Arranging) {
        return scene().getFormATeamManage()->replaceTeamFormation();
    }
    clearSelection();
    m_captain = std::ranges::any_of(members(), [](const TEAMMEMBER& member) {
        return member.isPresent() && member.userId == player().userId && member.kind == MemberKind::Captain;
    });
    for (int index = 0; index < kPlaceCount; ++index) {
        m_views[index].remove();
        m_views[index] = MemberView::draw(this, members()[index], placePosition(kFirstPlace, index));
        m_addButtons[index]->setVisible(m_captain && !members()[index].isPresent());
    }
    renewButton();
}

// The captain leaves by the frame's close button.
void CTeamHandle::exit() const {
    if (m_captain) {
        request(Request::StartTeam).sendAndWait();
    } else {
        scene().getFormATeamManage()->close();
    }
}

void CTeamHandle::select(int index) {
    hideMark();
    if (!members()[index].isPresent()) {
        return;
    }
    if (members()[index].userId == player().userId || m_selection == index) {
        return clearSelection();
    }
    m_selection = index;
    m_views[index].setSelected(true);
}

void CTeamHandle::hideMark() {
    if (m_selection) {
        m_views[*m_selection].setSelected(false);
    }
}

void CTeamHandle::clearSelection() {
    hideMark();
    m_selection.reset();
    m_captainPanel->setVisible(false);
    m_memberPanel->setVisible(false);
}

bool CTeamHandle::ccTouchBegan(const Touch&) {
    clearSelection();
    return true;
}

void CTeamHandle::operation() {
    if (!m_selection) {
        return prompt(text("J_WUDUIXIANG"));
    }
    Node& panel = m_captain ? *m_captainPanel : *m_memberPanel;
    panel.setVisible(!panel.isVisible());
}

void CTeamHandle::operationFunction(Operation operation) {
    if (!m_selection) {
        return prompt(text("J_WUDUIXIANG"));
    }
    TEAMMEMBER& member = members()[*m_selection];
    switch (operation) {
        case Operation::ViewLineup: visitLineup(member.userId, LineupMode::TeamRoom); break;
        case Operation::Befriend: request(Request::AskFriendship).i32(member.userId).send(); break;
        case Operation::MakeCaptain:
            if (member.kind == MemberKind::Helper) {
                return prompt(text("TEAM_WFDRDZ"));
            }
            request(Request::MakeCaptain).u32(member.userId).send();
            break;
        case Operation::Kick:
            request(Request::KickMember).u32(member.userId).send();
            m_views[*m_selection].remove();
            member = {};
            break;
    }
    clearSelection();
}

void CTeamHandle::addFriends(int place) {
    scene().loadTeamFriend(place);
    request(Request::RoomHelpers).u16(m_data->getRoomNumber()).send();
}

}  // namespace tavik
