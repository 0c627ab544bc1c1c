#pragma once

#include "core/Ui.h"

namespace tavik {

/// The player's stamina, in the top left corner of a list of fights.
class StaminaGauge {
public:
    static constexpr int kFigureTag = 50001;
    static constexpr int kBarTag = 50002;

    void addTo(Node* screen);
    void refresh();

private:
    Ref<Label> m_figure;
    Ref<Sprite> m_bar;
};

}  // namespace tavik
