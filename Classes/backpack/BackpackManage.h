#pragma once

#include <array>
#include <string>

#include "core/ScreenArguments.h"
#include "engine/Label.h"
#include "engine/Layer.h"

namespace tavik {

class CBackShow;
class CCButton;

// The frame around the backpack's grid: tabs, currencies and the way out. As a picker it has one fixed tab.
class CBackpackManage : public Layer {
public:
    // `hidden` is invisible until this screen leaves the stage.
    CBackpackManage(BackpackTab pack, BackpackMode mode, int priority, Node* hidden);

    bool init() override;
    void onExit() override;

    // Shows the player's coins and premium currency anew.
    void renewData();
    CBackShow* getGridData() const { return m_grid; }
    CBackShow* GetBackShowLayer() const { return m_grid; }

    static std::string getTitle(BackpackTab pack);

private:
    static constexpr int kTabCount = 5;

    void loadBaseUi();
    CCButton* addTab(BackpackTab pack, int row);
    void disableCurrentTab(bool disabled);
    void renewBackpack();
    void switchoverBackpack(BackpackTab pack);
    void exitThis();

    BackpackTab m_pack;
    BackpackMode m_mode;
    int m_priority;
    Weak<Node> m_hidden;
    Ref<Label> m_coins;
    Ref<Label> m_premium;
    std::array<Ref<CCButton>, kTabCount> m_tabs;
    Ref<CBackShow> m_grid;
};

// The grid of the scene's backpack screen, or null.
CBackShow* openBackpackGrid();

}  // namespace tavik
