#pragma once

#include <array>

#include "core/ScreenArguments.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "widgets/Button.h"

namespace tavik {

// The frame around the three shop tabs. A tab's content is a layer of the scene, which its list reply adds.
class CShopManage : public Layer {
public:
    explicit CShopManage(ShopTab entrance) : m_tab(entrance) {}

    bool init() override;
    void onExit() override;

    ShopTab tab() const { return m_tab; }
    void renewButtonAndResource();
    void setClosePriority(int priority);

private:
    struct Figure {
        Ref<Sprite> icon;
        Ref<Label> amount;
    };

    void loadBaseUi();
    void switchover(ShopTab tab);
    void deleteUiByEntrance();
    static void callbackPay();
    static void exit();

    ShopTab m_tab;
    std::array<Ref<CCButton>, 3> m_tabButtons;
    std::array<Figure, 2> m_figures;
    Ref<CCButton> m_home;
};

// Shows the player's current amounts in the shop frame, if it is open.
void renewShopFrame();

}  // namespace tavik
