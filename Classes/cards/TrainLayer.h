#pragma once

#include <array>

#include "cards/TipsForTrain.h"
#include "core/CardRules.h"
#include "core/ScreenArguments.h"

namespace tavik {

// Trains a card's three main values with pills. The feature is closed: nothing opens this screen.
class CTrainLayer : public Layer, public CTipsForTrainDelegate {
public:
    CTrainLayer(int cardKey, GrowthEntrance entrance) : m_cardKey(cardKey), m_entrance(entrance) {}

    bool init() override;
    void onExit() override;
    // Shows the reply in CCardTrainData.
    void trainConfirm();
    void TipsForTrainDelegate(BTNSEL_TYPE_TAG choice) override;

private:
    void loadStaticUI();
    void addCardValues();
    void addKinds();
    void loadDynamicUI();
    void updateUI();
    void switcCall(CARD_TRAIN_TYPE type, Point buttonAt);
    // The text keys of what the chosen training lacks, pills first.
    std::vector<std::string_view> shortages() const;
    void trainCall() const;
    void AddPotential() const;
    void updateCardBagData(bool accepted) const;

    int m_cardKey;
    GrowthEntrance m_entrance;
    int m_cardId = 0;
    int m_pillCount = 0;
    CARD_TRAIN_TYPE m_trainType = CARD_TRAIN_TYPE::Once;

    Ref<Label> m_levelLabel;
    std::array<Ref<Label>, 3> m_attributeLabels;
    Ref<Label> m_pillLabel;
    Ref<Label> m_potentialLabel;
    Ref<Label> m_descLabel;
    Ref<Node> m_checkMark;
};

}  // namespace tavik
