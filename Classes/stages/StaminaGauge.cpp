/*
 * Draws the stamina as a figure and a bar; addTo creates both and must come before the first
 * refresh, which updates them from the player's data.
 */
#include "stages/StaminaGauge.h"

#include <algorithm>

#include "data/User.h"

namespace tavik {

void StaminaGauge::addTo(Node* screen) {
    place(screen, sprite("ui/pic_TL.png"), {45, 583}, {.z = 2, .scale = 0.8f});
    m_figure = place(screen, getLabel("", 24, kWhite, {100, 30}, Align::Centre, kArial), {140, 583},
                     {.z = 1, .tag = kFigureTag});
    place(screen, sprite("ui/tilikuang2.png"), {140, 583});
    m_bar = place(screen, sprite("ui/tilitiao2.png"), {53, 567}, {.tag = kBarTag, .anchor = anchor::kBottomLeft});
    refresh();
}

void StaminaGauge::refresh() {
    setText(m_figure, strFormat("%d/120", player().stamina));
    if (m_bar) {
        // Only the bar is capped at full width; the figure shows surplus stamina. Half of
        // kMaxStamina cuts the texture to 97 of 194.
        const float share = static_cast<float>(std::min(player().stamina, kMaxStamina)) / kMaxStamina;
        m_bar->setTextureRect({0, 0, share * 194, 32});
    }
}

}  // namespace tavik
