#pragma once

#include "core/ScreenArguments.h"
#include "social/ChatMsgShow.h"
#include "social/SystemMsg.h"
#include "widgets/Button.h"
#include "widgets/InputForm.h"

namespace tavik {

/// The world chat: a full screen when opened from the town, a cover over the hall of the team dungeons.
class CWorldChatRoom : public Layer {
public:
    static constexpr int kBackgroundTag = 0;

    explicit CWorldChatRoom(ChatEntrance entrance) : m_entrance(entrance) {}

    bool init() override;

    CChatMsgShow& messageList() const { return *m_messages; }
    CSystemMsg& ticker() const { return *m_ticker; }

private:
    void _loadUI();
    void addChannels();
    void addInput();
    void _sendMsgBtnClick();
    void _cutTime();
    void showCoolDown();
    void _exitChatRoom();

    ChatEntrance m_entrance;
    int m_coolDown = 0;  ///< in seconds
    Ref<CInputForm> m_input;
    Ref<CCButton> m_send;
    Ref<Label> m_sendCaption;
    Ref<CChatMsgShow> m_messages;
    Ref<CSystemMsg> m_ticker;
};

}  // namespace tavik
