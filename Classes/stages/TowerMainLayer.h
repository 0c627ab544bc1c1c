#pragma once

#include "core/Ui.h"
#include "data/TowerData.h"

namespace tavik {

/// The tower's entrance: the player's figures, the way in and the way to the ranking board.
class CTowerMainLayer : public Layer {
public:
    // On the info panel.
    static constexpr int kEntriesCaptionTag = 1;
    static constexpr int kEntriesTag = 2;

    bool init() override;
    bool ccTouchBegan(const Touch& touch) override;

private:
    void getData() { m_data = CTowerData::Get()->GetTowerMainData(); }
    void loadStaticUI();
    void addCell();
    void addTower();
    void showHint();
    void rank();
    void close();

    TOWERMAINDATA m_data;
};

}  // namespace tavik
