#pragma once

#include <array>

#include "engine/Layer.h"

namespace tavik {

class CCButton;
class CTaskTableview;

enum class TaskTab { Main, Daily, Share };

// Sharing the game, which no edition offers yet.
class CShareGame {
public:
    int shareGame();
};

// The task screen's frame and tabs. A tab changes when its list has arrived.
class CTaskManage : public Layer {
public:
    static constexpr int kFirstBadgeTag = 10;  // on each tab, plus its index

    bool init() override;
    void onExit() override;

    void setButtonType(TaskTab tab);
    void renewEveryTaskCell(int taskId);

private:
    void loadBaseUi();
    void addTab(TaskTab tab, std::string_view captionKey);
    void changeTaskType(TaskTab tab);
    CCButton* buttonOf(TaskTab tab) const { return m_tabs.at(static_cast<std::size_t>(tab)); }

    std::array<Ref<CCButton>, 3> m_tabs;
    Ref<CTaskTableview> m_list;
    TaskTab m_tab = TaskTab::Main;
    CShareGame m_share;
};

}  // namespace tavik
