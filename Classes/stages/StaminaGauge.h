#pragma once

#include "core/Ui.h"

namespace tavik {

/// The player's stamina, in the top left corner of a list of fights.
class StaminaGauge {
public:
    void addTo(Node* screen);
    void refresh();

private:
    Ref<Label> m_figure;
    Ref<Sprite> m_bar;
};

}  // namespace tavik
