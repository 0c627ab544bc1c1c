/*
 * Shows the messages exchanged with one friend and sends new ones. determine keeps the typed text
 * in m_sent and sends it; leaveMassageRenewManage takes the server's answer and only then puts the
 * text on top of the list. The messages live in the shared friend data, newest first, and are
 * deleted when the window closes.
 */
#include "social/FriendLeaveMessage.h"

#include <utility>

#include "core/MainScene.h"
#include "core/Ui.h"
#include "net/Request.h"
#include "social/ChatRules.h"
#include "social/NewFriendData.h"

namespace tavik {
namespace {

// A lower number gets the touch first, as in cocos2d. The list is therefore ahead of the frame at
// -120 and behind it at 0.
constexpr int kFramePriority = -10;
constexpr int kListPriority = -120;
constexpr int kBehindFrame = 0;
constexpr Size kView{740, 370};
constexpr Size kRow{740, 80};

std::string hint() {
    constexpr int kCharacters = 15;
    return withLimit(text("CHAT_MSG"), kCharacters);
}

}  // namespace

// Holding a share keeps the messages alive even if the scene drops its friend data while this
// window is open.
CFriendLeaveMessage::CFriendLeaveMessage(int friendId) : m_friendId(friendId), m_data(scene().shareNewFriendData()) {}

bool CFriendLeaveMessage::init() {
    // Without friend data there is nothing to show or to add to, so the window is not created.
    if (!m_data) {
        return false;
    }
    Layer::init();
    setPriority(kFramePriority);
    flipFrameType(FrameType::Big);
    changeButton();
    loadTableview();
    loadInputForm();
    return true;
}

void CFriendLeaveMessage::onExit() {
    CFlipFrameBase::onExit();
    // Otherwise the next friend's window could open with this friend's messages.
    m_data->deleteTalkListData();
}

void CFriendLeaveMessage::clearLayer() {
    scene().setFriendLeaveMessage(nullptr);
    CFlipFrameBase::clearLayer();
}

void CFriendLeaveMessage::changeButton() {
    confirmButton()->setPosition({200, 195});
    confirmButton()->setLook(kGreenButton);
    confirmButton()->setCaption(text("SEND_MSG"), 30);
}

void CFriendLeaveMessage::loadTableview() {
    m_list = place(frame(),
                   listView({.view = kView,
                             .cell = kRow,
                             .order = FillOrder::TopDown,
                             .priority = kListPriority,
                             .count = [this] { return rowCount(); },
                             .fill = [this](TableCell* cell, int index) { fillRow(cell, index); }}),
                   {-370, -230});
}

void CFriendLeaveMessage::loadInputForm() {
    // The 15 characters that the hint names, at three bytes each. This stays below
    // kLeaveMessageWidth, the 64 bytes of the packet's field.
    constexpr std::size_t kMostBytes = 45;
    m_input = place(frame(), CInputForm::create(), {-101, 190});
    m_input->setWidth(380);
    m_input->setLimitNum(kMostBytes);
    m_input->setFormSize({410, 73});
    m_input->setDefaultBgText(hint());
}

int CFriendLeaveMessage::rowCount() const {
    return static_cast<int>(m_data->getTalkListData().size());
}

void CFriendLeaveMessage::fillRow(TableCell* cell, int index) const {
    // The list may still ask for rows that it counted before the messages were deleted.
    if (index >= rowCount()) {
        return;
    }
    const TALKCELL& message = m_data->getTalkListData()[static_cast<std::size_t>(index)];
    const bool own = message.writer == TALKCELL::Writer::Player;
    const auto add = [&](std::string_view words, Colour colour, float width, float x) {
        place(cell, getLabel(words, 22, colour, {width, 80}, Align::Left), {x, 23});
    };
    add(text(own ? "FRIEND_MYTALK" : "FRIEND_OTHERTALK"), own ? kGreen : kYellow, 100, 50);
    place(cell, nineSlice("ui/propertyBg.png", {580, 65}), {350, 50.5f});
    add(message.text, own ? kWhite : kYellow, 555, 355);
    add(ageByHours(message.minutesAgo / 60), kGrey, 120, 707);
}

void CFriendLeaveMessage::renewUi() {
    const float height = kRow.height * static_cast<float>(rowCount());
    m_list->reloadData();
    // Puts the first row at the top edge of the view. Three rows are 240 high and start at 130;
    // ten are 800 high and start at -430.
    m_list->setContentOffset({0, kView.height - height});
    // Four rows fit into the view, so only from the fifth on does the list need to take touches
    // before the frame.
    m_list->setTouchPriority(height > kView.height ? kListPriority : kBehindFrame);
}

void CFriendLeaveMessage::determine() {
    const std::string typed = m_input->getText();
    if (typed.empty()) {
        return prompt(text("CHAT_MSGHINT"));
    }
    // Kept here because the answer tells only whether the message was delivered.
    m_sent = typed;
    request(Request::LeaveMessage).u32(m_friendId).text(typed, kLeaveMessageWidth).sendAndWait();
}

void CFriendLeaveMessage::leaveMassageRenewManage(bool delivered) {
    // Emptied on failure too, so that a later answer cannot add the same text again. The input box
    // keeps its text for another try.
    const auto sent = std::exchange(m_sent, std::nullopt);
    if (!delivered) {
        return prompt(text("FRIEND_LEAVEERROF"));
    }
    if (sent) {
        std::vector<TALKCELL>& messages = m_data->getTalkListData();
        // One minute is 0 whole hours, which fillRow words as "just now".
        messages.insert(messages.begin(), {.text = *sent, .minutesAgo = 1});
        m_input->clearText();
        m_input->setDefaultBgText(hint());
        renewUi();
    }
}

}  // namespace tavik
