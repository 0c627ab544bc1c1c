/*
 * Maps an item quality to a fixed label colour.
 */
#include "data/QualityColour.h"

#include <array>

#include "data/Kinds.h"
#include "engine/Node.h"

namespace tavik {

void setColorBySort(Node* label, int quality) {
    constexpr std::array<Colour, kQualityGold> kColours{
        {{255, 255, 255}, {0, 255, 0}, {0, 255, 255}, {255, 0, 250}, {255, 255, 0}}};
    if (label && quality >= kQualityWhite && quality <= kQualityGold) {
        // Qualities start at 1 and the table at 0: blue, 3, picks index 2, which is {0, 255, 255}.
        label->setColour(kColours[static_cast<std::size_t>(quality - kQualityWhite)]);
    }
}

}  // namespace tavik
