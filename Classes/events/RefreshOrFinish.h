#pragma once

#include "widgets/FlipFrameBase.h"

namespace tavik {

struct EVERYMASKOTHERE;

enum class TaskQuestion { Refresh = 1, FinishNow, FullStars, GiveUp };

// Asks before a change to the daily tasks, and says what it costs in premium currency.
class CRefreshOrFinish : public CFlipFrameBase {
public:
    void loadUi(TaskQuestion question, const EVERYMASKOTHERE& header, int taskId);
    void determine() override;

private:
    void addMessage(const std::string& message, Point at, float size = 22, Colour colour = {});
    void charge(int cost, const std::string& message, const std::string& caption, Point gemAt);

    TaskQuestion m_question = TaskQuestion::Refresh;
    int m_taskId = 0;
    int m_cost = 0;
};

}  // namespace tavik
