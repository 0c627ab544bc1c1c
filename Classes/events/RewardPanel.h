#pragma once

#include <array>
#include <memory>

#include "engine/Layer.h"

namespace tavik {

class CCButton;
class CRewardData;

// The level, login and new-server rewards, one tab each. A tab is empty until its list has arrived.
class CRewardPanel : public Layer {
public:
    static constexpr int kFrameTag = 101;
    static constexpr int kCloseTag = 103;      // in the frame
    static constexpr int kFirstBadgeTag = 10;  // on each tab, plus its index

    bool init() override;
    void onExit() override;

    void renewRewardList(std::shared_ptr<CRewardData> rewards);

private:
    struct Tab {
        Ref<CCButton> button;
        Ref<Node> badge;
    };

    void _loadUI();
    void addTab(int index, std::string_view titleKey, bool hasNews);
    void _switchoverBackpack(int index);
    void _renewList(int list);

    std::array<Tab, 3> m_tabs;
    Ref<Node> m_list;
};

}  // namespace tavik
