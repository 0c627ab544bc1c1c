#pragma once

#include "tables/MainTownData.h"
#include "widgets/Modal.h"

namespace tavik {

/// Announces a function that the player's new level has opened, then shows where in the town it lives.
class CAddNewFun : public CModalLayer {
public:
    /// The turning light, on the shade.
    static constexpr int kLightTag = 1;

    explicit CAddNewFun(MAINTOWNCONFIG function) : m_function(std::move(function)) {}

    bool init() override;
    void onExit() override;

private:
    void _loatBackground();
    void _loadPanel();
    void addFlyingIcon(Point at);
    void _openNewFunc();
    Action showTheWay();
    void _playParticalAnimationUI(Point at);
    void _returnMainTown();

    MAINTOWNCONFIG m_function;
    Ref<Node> m_light;
    Ref<Node> m_flyingIcon;
};

}  // namespace tavik
