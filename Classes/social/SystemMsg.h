#pragma once

#include <array>
#include <memory>

#include "data/WorldChatData.h"
#include "widgets/ListView.h"

namespace tavik {

/// The chat room's ticker, in which the system messages run from right to left without end.
class CSystemMsg : public Layer {
public:
    explicit CSystemMsg(std::shared_ptr<const CWorldChatData> data) : m_data(std::move(data)) {}

    bool init() override;

    /// With its next tick the ticker starts over with the messages held then.
    void markChanged() { m_changed = true; }

private:
    void _loadSysMsgUI();
    void _createCell(TableCell* cell);
    void updateUI();

    std::shared_ptr<const CWorldChatData> m_data;
    Ref<CListView> m_view;
    /// Two of the same, one behind the other.
    std::array<Ref<Node>, 2> m_strips;
    float m_stripLength = 0;
    bool m_changed = false;
};

}  // namespace tavik
