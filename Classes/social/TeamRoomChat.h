#pragma once

#include <memory>
#include <string>

#include "widgets/InputForm.h"
#include "widgets/ListView.h"

namespace tavik {

class CWorldChatData;

/// The chat of a team's room, the newest line on top. It starts empty.
class CTeamRoomChat : public Layer {
public:
    CTeamRoomChat();

    bool init() override;
    void renewChatList();

private:
    void addInput();
    int messageCount() const;
    void talkCell(TableCell* cell, int index) const;
    void sendMsg();

    std::shared_ptr<CWorldChatData> m_chat;
    std::string m_hint;
    Ref<CInputForm> m_input;
    Ref<CListView> m_list;
};

}  // namespace tavik
