#include "support/Layout.h"

#include "support/Journey.h"

namespace tavik {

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
