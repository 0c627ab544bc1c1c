#pragma once

#include <vector>

#include "data/DrawCaches.h"
#include "engine/Layer.h"
#include "widgets/Button.h"

namespace tavik {

// Presents the last draw: four banners, a flash, and then the one card or the ten.
class CShopForPumpCardAni : public Layer {
public:
    static CShopForPumpCardAni* create() { return createNode<CShopForPumpCardAni>(); }

    bool init() override;
    void onExit() override;

private:
    void loadStaticUI();
    void playAni();
    void playSounds();
    void showParticle();
    void showCard();
    void tenCard();
    void tenCardCardtoon();
    void confirmIsVisible();
    void closeCall();

    std::vector<CARDSHOWD> m_cards;
    int m_dealt = 0;
    Ref<Node> m_backdrop;
    Ref<Node> m_background;
    std::array<Ref<Node>, 4> m_banners;
    Ref<Node> m_flash;
    Ref<Node> m_cardPanel;
    Ref<CCButton> m_confirm;
};

}  // namespace tavik
