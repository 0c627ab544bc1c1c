#pragma once

#include <optional>
#include <string>

#include "data/TaskAllData.h"
#include "events/TaskManage.h"
#include "widgets/Modal.h"

namespace tavik {

// Shows how far a task is and what it rewards. It fails to initialise for a task that is not listed.
class CTaskPeepAward : public CModalLayer {
public:
    CTaskPeepAward(TaskTab tab, int taskId);

    bool init() override;

private:
    void loadBaseUi(const TaskRecord& task);
    void addReward(int column, std::string_view nameKey, std::string_view icon, std::uint32_t amount);

    std::optional<TaskRecord> m_task;
    std::optional<int> m_stars;  // only a daily task has any
};

// How the list and the preview both show a task.
std::string progressText(const TaskRecord& task);
void addTaskStars(Node* parent, int lit, Point first, float pitch);

}  // namespace tavik
