#pragma once

#include <array>

#include "core/Ui.h"
#include "data/GrowthData.h"

namespace tavik {

struct CARDDATA;
struct SKILLMAPXML;

// Promotes a card to its next quality for five materials, as CardAdvancedUIData offers.
// It leads back to the line-up wherever it was opened from.
class CAdvancedLayer : public Layer {
public:
    CAdvancedLayer(int cardKey, GrowthEntrance entrance, int cardIdAfter);

    bool init() override;
    void onExit() override;
    bool ccTouchBegan(const Touch& touch) override;

    // The server's answer. On success the card's record has already been rewritten.
    void upQualityConfirm();
    void upQualityRefused() { setButtonsDisabled(false); }

private:
    void addFrame();
    void addSkill(const SKILLMAPXML& skill);
    void addAttributes(const CARDDATA& card);
    void addCardViews(const CARDDATA& card);
    void updateGoodsByTag(int slot, bool disable);
    void loadDescribeOfData(int goodsId);
    void setButtonsDisabled(bool disabled);
    void requestPromotion();

    // The result, step by step.
    void playAni();
    void absorbMaterial(int slot);
    void replaceCall();
    void rightNodeCall();
    void playPartiCall();
    void showBtnCall();
    void showProCall();

    int m_cardKey;
    int m_cardIdAfter;
    int m_cardId = 0;
    CardAdvancedUIData m_offer;
    bool m_materialsComplete = true;
    bool m_idle = true;
    int m_absorbed = 0;

    std::array<Ref<CCButton>, kPromotionMaterials> m_materials;
    Ref<Node> m_before;
    Ref<Node> m_after;
};

}  // namespace tavik
