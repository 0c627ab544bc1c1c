/*
 * Builds the world chat screen and sends what the player types to the world channel. The message
 * list and the ticker are nodes of their own that are handed the same chat data from the scene.
 * Sending starts a countdown that locks the send button and shows the seconds left on it. How the
 * screen closes depends on where it was opened.
 */
#include "social/WorldChatRoom.h"

#include "core/MainScene.h"
#include "core/Ui.h"
#include "net/Request.h"
#include "social/ChatRules.h"

namespace tavik {
namespace {

constexpr int kPriority = 80;
constexpr int kCoolDownSeconds = 5;

// The tab of the one open channel stays down once it is pressed.
void _channelRadioBtnClick(CCButton* sender) {
    sender->setDisable(true);
}

}  // namespace

bool CWorldChatRoom::init() {
    Layer::init();
    claimTouches(kPriority);
    // Called before _loadUI, which passes the shared chat data on to the list and the ticker.
    scene().chatData();
    _loadUI();
    return true;
}

void CWorldChatRoom::_loadUI() {
    place(this, sprite("ui/uiback.png"), kWindowCentre, {.z = 0, .tag = kBackgroundTag, .scale = 1.15f});
    place(this, nineSlice("ui/neirongkuang.png", {852, 480}), {480, 290});
    place(this, getButton(kCloseButton, [this] { _exitChatRoom(); }), {917, 597});
    addChannels();
    addInput();
    m_messages = place(this, createNode<CChatMsgShow>(scene().shareWorldChatData()));
    m_ticker = place(this, createNode<CSystemMsg>(scene().shareWorldChatData()));
}

// The team's channel has no tab here, and the guild's is locked.
void CWorldChatRoom::addChannels() {
    const auto add = [this](ChatChannel channel, bool locked, float x) {
        // An open tab has the same picture for pressed and disabled, so it still looks pressed
        // after its click handler disables it.
        const ButtonLook look{"ui/radioButton1.png", "ui/radioButton2.png",
                              locked ? "ui/radioButton3.png" : "ui/radioButton2.png"};
        place(this,
              getButton(look, &_channelRadioBtnClick,
                        {.caption = channelName(channel), .id = static_cast<int>(channel) - 1, .disabled = locked}),
              {x, 565});
    };
    add(ChatChannel::World, false, 138);
    add(ChatChannel::Guild, true, 268);
}

void CWorldChatRoom::addInput() {
    m_input = place(this, CInputForm::create(), {362, 490});
    m_input->setWidth(560);
    m_input->setLimitNum(kLongTextWidth);
    m_input->setDefaultBgText(text("CHAT_MSG"));
    m_input->setFormSize({580, 70});

    Node* price = place(this, nineSlice("ui/promptBoxBg1.png", {90, 60}), {700, 490});
    place(price, getLabel(text("FREE_TIMES"), 22, kWhite, {}, Align::Centre, kArial), {40, 30}, {.z = 10});

    m_send = place(this, getButton(kGreenAshButton, [this] { _sendMsgBtnClick(); }), {820, 490});
    m_sendCaption =
        place(m_send.get(), getLabel(text("SEND_MSG"), 30, kWhite, {}, Align::Centre, kArial), {}, {.z = 10});
}

// The line is not added to the list: the server sends it back like any other.
void CWorldChatRoom::_sendMsgBtnClick() {
    const std::string typed = m_input->getText();
    if (typed.empty()) {
        return;
    }
    // The button shows 5, 4, 3, 2, 1, one second each, and opens again at 0. An empty line has
    // returned above and starts no countdown.
    m_coolDown = kCoolDownSeconds;
    schedule(&CWorldChatRoom::_cutTime, 1);
    showCoolDown();
    // The width is the limit that addInput gives the input form, so the two have to change
    // together.
    request(Request::Say).u8(ChatChannel::World).text(typed, kLongTextWidth).send();
    m_input->clearText();
    m_input->setDefaultBgText(text("CHAT_MSG"));
}

void CWorldChatRoom::_cutTime() {
    if (--m_coolDown == 0) {
        unschedule(&CWorldChatRoom::_cutTime);
    }
    showCoolDown();
}

void CWorldChatRoom::showCoolDown() {
    m_send->setDisable(m_coolDown > 0);
    m_sendCaption->setString(m_coolDown > 0 ? std::to_string(m_coolDown) : text("SEND_MSG"));
}

void CWorldChatRoom::_exitChatRoom() {
    // Over the hall, the room only removes itself and the chat data stays. From the town, it drops
    // the data, tells the server and goes back to the main scene.
    if (m_entrance == ChatEntrance::DungeonHall) {
        scene().setWorldChatRoom(nullptr);
        return removeFromParent();
    }
    scene().setWorldChatData(nullptr);
    request(Request::LeaveChat).send();
    scene().replaceMain();
}

}  // namespace tavik
