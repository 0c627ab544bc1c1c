/*
 * Places item texts, rules and bonus dots on a page, shrinking texts that are too large.
 */
#include "backpack/PageText.h"

#include <cmath>

namespace tavik {

Label* addText(Node* page, std::string_view words, Point at, const PageStyle& style) {
    Label* line = getLabel(words, style.size, style.colour, style.box, Align::Left);
    return place(page, style.room > 0 ? fitLine(line, style.room) : fitText(line), at);
}

Label* fitLine(Label* label, float room) {
    const Size box = label->getStyle().box;
    // Without its box the text does not wrap, so its full width can be measured. Size 24, width
    // 140 and room 110 give 18.86, floored to 18 so that rounding never widens it.
    label->setBox({});
    if (const float width = label->getTextSize().width; width > room) {
        label->setFontSize(std::floor(label->getStyle().size * room / width));
    }
    label->setBox(box);
    return label;
}

void addRule(Node* page, Point at, float stretch) {
    if (Sprite* rule = place(page, sprite("ui/line.png"), at)) {
        rule->setScaleX(stretch);
    }
}

void addBonusMarker(Node* page, Point at, bool active) {
    place(page, sprite(active ? "ui/line1.png" : "ui/line2.png"), at);
}

}  // namespace tavik
