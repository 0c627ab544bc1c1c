#pragma once

#include <array>

#include "data/Records.h"
#include "engine/Layer.h"
#include "widgets/Button.h"

namespace tavik {

// The screen on which the six places are arranged. A drag changes the places' records at once; the server hears of it
// with the next unload or replacement, or on leaving.
class CNewFormation : public Layer {
public:
    // A place's add button has its index as tag, its background 100 + the index.
    enum Tag { kHelperIconTag = 5, kLowerPanelTag = 80, kPlaceBackgroundTag = 100 };

    static constexpr int kNoPlace = -1;

    static CNewFormation* create() { return createNode<CNewFormation>(); }

    bool init() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

    // The index, from 0, of the place that is selected or being filled.
    int getTouchPlace() const { return m_touchPlace; }

private:
    struct PlaceView {
        Ref<Node> background;
        Ref<CCButton> addButton;
        Ref<Node> card;
    };

    void loadBaseUi();
    void loadCardOnFormation(int index);
    void formationModule();
    void helperModule(bool withHelper);
    void loadHelperInfo();
    void breakGuide();
    // A press that comes while an exchange is due is ignored.
    OnClick whenSettled(std::function<void()> action);

    int touchInCard(Point location, bool withCard) const;
    void regressionPlace(int dropPlace);
    void changePlaceData(int from, int to);

    void renewCardInfo(Node* view);
    void removeCardInfo();

    void goHome();
    void unloadCard();
    void openPicker();
    void additionCard(int index);
    void helperPlace();

    std::array<PlaceView, kPlaceCount> m_places;
    int m_teamMax = 0;
    int m_fightCount = 0;
    int m_touchPlace = kNoPlace;
    int m_selectedKey = kNoKey;
    bool m_dragging = false;
    bool m_exchangeDue = false;  // a card is gliding to the place that it was dropped on
    Ref<Node> m_selectedView;
    Ref<Node> m_selectMark;
    Ref<Node> m_cardInfo;
    Ref<Node> m_lowerPanel;
    Ref<CCButton> m_homeButton;
    Ref<CCButton> m_unloadButton;
    Ref<CCButton> m_replaceButton;
};

}  // namespace tavik
