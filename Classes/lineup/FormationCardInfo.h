#pragma once

#include "data/Records.h"
#include "engine/Layer.h"

namespace tavik {

// The formation screen's scrolling detail of one place: the card's values there, and its fates.
class CFormationCardInfo : public Layer {
public:
    static CFormationCardInfo* create() { return createNode<CFormationCardInfo>(); }

    // Called once. The panel does not follow later changes, and stays empty when the place's card is not held.
    void receiveCardInfo(const FORMATION_PLAYER& record);
    // The power of the place that now holds the card; 0 when none does.
    std::uint32_t getFightNumber() const;

private:
    void loadCardInfo(Node* cell) const;
    void deployAttribute(Node* column) const;
    Node* loadAllotInfo() const;

    FORMATION_PLAYER m_placeRecord;
    CARDDATA m_card;
};

}  // namespace tavik
