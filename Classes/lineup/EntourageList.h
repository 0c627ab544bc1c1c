#pragma once

#include "widgets/TollgateTavleView.h"

namespace tavik {

class CEntourage;

// The big card of the line-up screen. A swipe selects the next card; a tap turns the card over to its fates.
class CEntourageList : public Layer {
public:
    // While a card turns, neither this list nor the place strip takes a touch.
    static inline bool m_bIsTurning = false;

    explicit CEntourageList(CEntourage& host);

    bool init() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    void _createCell(Node* cell, int index) const;
    void tapCard();
    void _turnCardAnimation(Node* view);
    void _updateTableView();
    Point pageOffset() const;

    CEntourage& m_host;
    Ref<CTollgateTavleView> m_pTableView;
    int m_iCurrent = 0;
    bool m_bDragging = false;  // the touch began on the card
};

}  // namespace tavik
