#include "social/TeamRoomChat.h"

#include <algorithm>

#include "core/MainScene.h"
#include "net/Request.h"
#include "social/ChatRules.h"
#include "social/FormATeamManage.h"
#include "social/TeamViews.h"

namespace tavik {
namespace {

constexpr int kPriority = CFormATeamManage::kButtonPriority;
constexpr std::size_t kLimitInBytes = 50;
constexpr int kLimitInHint = 14;
constexpr Size kView{505, 332};
constexpr Size kRow{511, 105};
constexpr float kButtonScale = 0.8f;

}  // namespace

CTeamRoomChat::CTeamRoomChat()
    : m_chat(scene().shareWorldChatData()), m_hint(withLimit(text("CHAT_MSG"), kLimitInHint)) {
    if (m_chat) {
        m_chat->clearTeamChatMsg();
    }
}

bool CTeamRoomChat::init() {
    Layer::init();
    place(this, nineSlice("ui/neirongkuang.png", {505, 460}), {655, 295});
    addInput();
    m_list = listView({.view = kView,
                       .cell = kRow,
                       .order = FillOrder::TopDown,
                       .priority = kPriority,
                       .count = [this] { return std::max(messageCount(), 1); },
                       .fill = [this](TableCell* cell, int index) { talkCell(cell, index); }});
    place(this, m_list.get(), {410, 90});
    return true;
}

void CTeamRoomChat::addInput() {
    m_input = place(this, CInputForm::create(), {591, 475});
    m_input->setWidth(340);
    m_input->setLimitNum(kLimitInBytes);
    m_input->setDefaultBgText(m_hint);
    m_input->setFormSize({370, 70});
    m_input->setPriority(kPriority);

    const ButtonOptions options{
        .caption = text("SEND_MSG"), .fontSize = 30, .priority = kPriority, .pictureScale = kButtonScale};
    CCButton* send = place(this,
                           getButton(
                               kGreenAshButton, [this] { sendMsg(); }, options),
                           {842, 475});
    const Size whole = send->getContentSize();
    send->setContentSize({whole.width * kButtonScale, whole.height * kButtonScale});
}

int CTeamRoomChat::messageCount() const {
    return m_chat ? static_cast<int>(m_chat->team.size()) : 0;
}

void CTeamRoomChat::talkCell(TableCell* cell, int index) const {
    if (index >= messageCount()) {
        return;
    }
    const WORLDMSG& message = m_chat->team[index];
    addSeparator(cell, {240, 100}, 2.4f);
    addLeftLabel(cell, message.sender, 22, {146, 32}, {78, 70}, kCream);
    fitText(addLeftLabel(cell, message.text, 22, {250, 50}, {325, 61}));
    addLeftLabel(cell, "[" + text("E_ROOM") + text("E_CHANNEL") + "]", 22, {150, 32}, {80, 25}, kGreen);
}

void CTeamRoomChat::renewChatList() {
    m_list->reloadData();
    m_list->setContentOffset({0, kView.height - kRow.height * messageCount()});
}

// The line is not added to the list: the server sends it back like any other.
void CTeamRoomChat::sendMsg() {
    if (const std::string typed = m_input->getText(); !typed.empty()) {
        request(Request::Say).u8(ChatChannel::Team).text(typed, kLongTextWidth).send();
        m_input->clearText();
        m_input->setDefaultBgText(m_hint);
    }
}

}  // namespace tavik
