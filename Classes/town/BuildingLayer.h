#pragma once

#include "engine/Layer.h"

namespace tavik {

class CTollgateTavleView;

/// The strip, two screens wide, on which the town's middle layer is dragged sideways.
class CBuildingLayer : public Layer {
public:
    static constexpr int kPriority = 29;
    static constexpr int kViewTag = 0;

    explicit CBuildingLayer(Node* picture) : m_pSprite(picture) {}

    bool init() override;

    float offset() const;
    /// Whether the last touch dragged the strip, and so is no tap.
    bool isMove() const { return m_bIsMove; }

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    Ref<Node> m_pSprite;
    CTollgateTavleView* m_pTableView = nullptr;
    float m_startOffset = 0;
    bool m_bIsMove = false;
};

}  // namespace tavik
