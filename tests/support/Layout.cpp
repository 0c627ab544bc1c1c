/*
 * Compares where letters are really drawn, as drawnText() gives it, with the world boxes of
 * pictures, lists and neighbouring texts, and reports through gtest. expectWithin() is handed its
 * nodes, while the other checks look theirs up in the tree with stage::findAll(). Nothing is
 * stored or moved, so each check judges the layout as it stands at the call. Most failures let the
 * loop go on, so that one run names many bad rows.
 */
#include "support/Layout.h"

#include <cmath>

#include "drive/Stage.h"
#include "engine/Sprite.h"
#include "support/Journey.h"

namespace tavik {

void expectWithin(const std::vector<TextWithin>& rows) {
    // A picture's edge is its frame: a text that reaches it stands on the frame.
    constexpr float kFrame = 0.5f;
    for (const TextWithin& row : rows) {
        const auto* label = dynamic_cast<const Label*>(row.text);
        // The cast of a null pointer is null too, so a missing text and a node that is no label
        // both report "no label".
        if (!label || !row.within) {
            ADD_FAILURE() << row.name << ": " << (label ? "no picture to lie in" : "no label");
            continue;
        }
        const Rect text = drawnText(*label);
        const Rect picture = row.within->worldBox();
        // With a picture from x 100 to 200, the text must lie between 100.5 and 199.5. World y
        // grows upwards, so the bottom is the smaller number.
        EXPECT_TRUE(text.left() >= picture.left() + kFrame && text.right() <= picture.right() - kFrame &&
                    text.bottom() >= picture.bottom() + kFrame && text.top() <= picture.top() - kFrame)
            << row.name << " \"" << label->getString() << "\" is drawn at x " << text.left() << " to " << text.right()
            << ", y " << text.bottom() << " to " << text.top() << "; its picture spans x " << picture.left() << " to "
            << picture.right() << ", y " << picture.bottom() << " to " << picture.top();
    }
}

void expectApart(Node* root, const std::vector<Beside>& rows) {
    // About the width of a space at the sizes that captions have.
    constexpr float kSpace = 5;
    // A picture beside a text, as a price's coin, is drawn over its whole box.
    const auto drawn = [](const Node* node) {
        const auto* label = dynamic_cast<const Label*>(node);
        return label ? drawnText(*label) : node->worldBox();
    };
    const auto shows = [](const Node* node) {
        return dynamic_cast<const Label*>(node) || dynamic_cast<const Sprite*>(node);
    };
    for (const auto& [caption, value] : rows) {
        const std::vector<Node*> values = stage::findAll(value, root);
        const std::vector<Node*> captions = stage::findAll(caption, root);
        // A fatal failure leaves this function, so the rows after this one go unchecked.
        ASSERT_FALSE(values.empty() || captions.empty()) << '"' << caption << "\" or \"" << value << "\" is not shown";
        int compared = 0;
        for (const Node* shown : captions) {
            const Rect before = drawn(shown);
            // The nearest text to the right of the caption on its line.
            const Node* next = nullptr;
            for (const Node* other : values) {
                // One node can match both the caption and the value, and must not be its own
                // neighbour.
                if (other == shown || !shows(other)) {
                    continue;
                }
                const Rect box = drawn(other);
                // A caption 20 high centred at y 100 accepts centres strictly between 90 and 110.
                // Of those that begin further right, the leftmost wins.
                if (box.left() > before.left() &&
                    std::abs(box.centre().y - before.centre().y) < before.size.height / 2 &&
                    (!next || box.left() < drawn(next).left())) {
                    next = other;
                }
            }
            // The same caption may stand elsewhere without this value. The row needs only one
            // pair, which the count below makes sure of.
            if (!next) {
                continue;
            }
            ++compared;
            const Rect after = drawn(next);
            float end = before.right();
            if (const auto* label = dynamic_cast<const Label*>(shown)) {
                LabelStyle bare = label->getStyle();
                bare.box = {};
                const std::string& words = label->getString();
                // For a caption of blanks alone the search gives npos, and npos + 1 wraps to 0, so
                // the probe is empty. "Gold  " keeps 3 + 1 = 4 characters.
                const Label probe(words.substr(0, words.find_last_not_of(' ') + 1), bare);
                // The ratio turns the label's own units into drawn ones: a text 80 wide that is
                // drawn 40 wide has ratio 0.5, so a probe of 60 ends 30 after the left edge.
                end = before.left() + probe.getTextSize().width * before.size.width / label->getTextSize().width;
            }
            EXPECT_GE(after.left() - end, kSpace) << '"' << caption << "\" before \"" << value << '"';
        }
        EXPECT_GT(compared, 0) << '"' << value << "\" stands on no line of \"" << caption << '"';
    }
}

void expectWhole(Node* list) {
    const Rect view = list->worldBox();
    const std::vector<Node*> texts = stage::findAll("Label", list);
    // Without any text the loop would check nothing and the test would pass.
    EXPECT_FALSE(texts.empty());
    for (const Node* words : texts) {
        // A text whose box reaches into the view while its letters lie beyond the edge does not show.
        const Rect drawn = drawnText(dynamic_cast<const Label&>(*words));
        // A text scrolled wholly out gives an empty intersection and passes. With a view from y 0
        // to 100, a text from 90 to 110 is cut to 90 to 100 and fails.
        const Rect shown = drawn.intersection(view);
        EXPECT_TRUE(shown.empty() || shown == drawn) << words->describe() << " is cut by the list's edge";
    }
}

void expectUnderTop(Node* list, const Node& panel, float room) {
    const std::vector<Node*> texts = stage::findAll("Label", list);
    EXPECT_FALSE(texts.empty());
    const float top = panel.worldBox().top();
    for (const Node* words : texts) {
        const Rect drawn = drawnText(dynamic_cast<const Label&>(*words));
        // With the panel's top at 300 and a room of 12, a text may reach up to 288.
        EXPECT_LE(drawn.top(), top - room)
            << words->describe() << " stands " << top - drawn.top() << " below the top of " << panel.describe();
    }
}

}  // namespace tavik
