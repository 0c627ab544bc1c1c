#pragma once

#include "engine/Layer.h"

namespace tavik {

class CCButton;

// A ranking board over the town: its tabs, its leader, who can be worshipped, and its rows. Each reply builds it anew.
class CRankingList : public Layer {
public:
    bool init() override;

private:
    void loadStaticUI();
    void addTabs(Node* frame);
    void addLeader(Node* frame);
    void addRows(Node* frame);
    void worship();
    void renewWorshipButton();

    Ref<CCButton> m_worship;
};

}  // namespace tavik
