#pragma once

#include <array>
#include <vector>

#include "core/Ui.h"
#include "data/TowerData.h"

namespace tavik {

/// A floor of the tower with its three opponents, and the climb to it.
class CTowerLayer : public Layer {
public:
    // On the top table: the stars, then the next award.
    static constexpr int kStarsTag = 1;
    static constexpr int kAwardTag = 2;
    // On the bottom table: attack, defence and life follow this one.
    static constexpr int kFirstBonusTag = 1;

    bool init() override;

    /// A buff was bought.
    void updateUI();
    /// The floor's award has been seen.
    void updateData();
    /// Shows the opponents, after the climb if one is owed.
    void moveTower();

private:
    struct Cloud {
        Ref<Sprite> picture;
        float speed = 0;  ///< points a tick
    };

    void getData();
    void loadStaticUI();
    void addFloorPlate(int floor, float y);
    void createTopTable();
    void createBottomTable();
    void startPendingStep();
    void callFun();
    void createContent(int index);
    void fight(int opponentCode);
    void close();

    void addFirstClouds();
    void updateCloud();
    void moveCloud();
    void drift(std::vector<Cloud>& clouds);

    TOWERMAINDATA m_main;
    TOWERCELLDATA m_floor;
    Ref<Node> m_tower;
    Ref<Node> m_front;
    Ref<Label> m_stars;
    std::array<Ref<Label>, 3> m_bonuses;
    std::vector<Cloud> m_firstClouds;
    std::vector<Cloud> m_timerClouds;
    /// The clouds that the timer has made, less all that have left.
    unsigned m_cloudCounter = 0;
};

}  // namespace tavik
