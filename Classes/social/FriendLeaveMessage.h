#pragma once

#include <memory>
#include <optional>
#include <string>

#include "widgets/FlipFrameBase.h"
#include "widgets/InputForm.h"
#include "widgets/ListView.h"

namespace tavik {

class CNewFriendData;

/// The messages between the player and one friend, and a box to write another.
class CFriendLeaveMessage : public CFlipFrameBase {
public:
    explicit CFriendLeaveMessage(int friendId);

    bool init() override;
    void onExit() override;
    /// Sends what was typed.
    void determine() override;
    void clearLayer() override;

    /// Shows the messages from the newest on.
    void renewUi();
    void leaveMassageRenewManage(bool delivered);

private:
    void changeButton();
    void loadTableview();
    void loadInputForm();
    void fillRow(TableCell* cell, int index) const;
    int rowCount() const;

    int m_friendId;
    std::shared_ptr<CNewFriendData> m_data;
    /// What joins the list once the server has taken it.
    std::optional<std::string> m_sent;
    Ref<CListView> m_list;
    Ref<CInputForm> m_input;
};

}  // namespace tavik
