#include "support/Layout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tavik {

Rect drawnText(const Label& label) {
    const LabelStyle& style = label.getStyle();
    const Size box = label.getContentSize();
    const Size text = label.getTextSize();
    const float height = std::min(box.height, text.height);
    const float spareWidth = box.width - text.width;
    const float spareHeight = box.height - height;
    const float left = style.align == Align::Left ? 0 : style.align == Align::Centre ? spareWidth / 2 : spareWidth;
    const float bottom = style.vertical == VerticalAlign::Top      ? spareHeight
                         : style.vertical == VerticalAlign::Centre ? spareHeight / 2
                                                                   : 0;
    return label.toWorld().bounds({{left, bottom}, {text.width, height}});
}

void expectWithin(const std::vector<TextWithin>& rows) {
    for (const TextWithin& row : rows) {
        const auto* label = dynamic_cast<const Label*>(row.text);
        if (!label || !row.within) {
            ADD_FAILURE() << row.name << ": " << (label ? "no picture to lie in" : "no label");
            continue;
        }
        const Rect text = drawnText(*label);
        const Rect picture = row.within->worldBox();
        EXPECT_TRUE(text.left() >= picture.left() && text.right() <= picture.right() &&
                    text.bottom() >= picture.bottom() && text.top() <= picture.top())
            << row.name << " \"" << label->getString() << "\" is drawn at x " << text.left() << " to " << text.right()
            << ", y " << text.bottom() << " to " << text.top() << "; its picture spans x " << picture.left() << " to "
            << picture.right() << ", y " << picture.bottom() << " to " << picture.top();
    }
}

}  // namespace tavik
