#pragma once

#include <memory>

#include "data/WorldChatData.h"
#include "widgets/ListView.h"

namespace tavik {

/// The chat room's list of world messages, the newest on top.
class CChatMsgShow : public Layer {
public:
    explicit CChatMsgShow(std::shared_ptr<const CWorldChatData> data) : m_data(std::move(data)) {}

    bool init() override;
    void update(float seconds) override;

    /// The list is empty until this is first called, and follows on the next frame.
    void markChanged() { m_changed = true; }

    static Colour _getColor(ChatChannel channel);

private:
    void _loadMsgListUI();
    void _createCell(TableCell* cell, int index) const;

    std::shared_ptr<const CWorldChatData> m_data;
    Ref<CListView> m_list;
    int m_rows = 0;
    bool m_changed = false;
};

}  // namespace tavik
