#pragma once

#include "data/TowerData.h"
#include "widgets/Modal.h"

namespace tavik {

/// Three buffs, of which the climber takes one for tower stars or for free. It has no close button.
class CTowerBuffUI : public CModalLayer {
public:
    bool init() override;
    void ccTouchEnded(const Touch& touch) override;
    void clearLayer() override { deleteThis(); }

    /// The buff was bought.
    void updateUI() { exit(); }

private:
    void getData() { m_offer = CTowerData::Get()->GetTowerBuffData(); }
    void loadStaticUI();
    void addCell(int index);
    void addBuyControl(Node* card, const TowerBuff& buff);
    void addBuff(const TowerBuff& buff);
    void deleteThis();

    TOWERBUFFDATA m_offer;
    bool m_canBuy = false;
};

}  // namespace tavik
