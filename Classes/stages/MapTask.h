#pragma once

#include "data/Kinds.h"
#include "widgets/Modal.h"

namespace tavik {

struct MAPTASKXML;

/// One task of the story, which the server announces: it leads to the task's stage, or pays its reward.
class CMapTask : public CModalLayer {
public:
    CMapTask(int taskId, bool finished);
    ~CMapTask() override;

    /// Fails for a task that the table lacks.
    bool init() override;

private:
    void loadStaticUI();
    void addProgress(Node* row);
    void addRewards(Node* row);
    void addAction();
    void close();
    void gotoFight();
    void getAward();
    static Node* getAllIcon(ItemKind kind, int itemId, int amount);

    const MAPTASKXML* m_task;
    bool m_finished;
    bool m_restartsMusic = false;
};

}  // namespace tavik
