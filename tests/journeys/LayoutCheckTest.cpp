// The layout check on a scene made for it: each kind of fault is found, and its clean counterpart is not.

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "drive/Layout.h"
#include "engine/Desktop.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "support/Layout.h"

namespace tavik {
namespace {

// A picture of one colour, opaque or wholly transparent, or opaque only in a band across its middle third.
enum class Ink { Opaque, None, MiddleBand };

TexturePtr picture(const std::string& name, Size size, Ink ink) {
    Image image{static_cast<int>(size.width), static_cast<int>(size.height), {}};
    for (int row = 0; row < image.height; ++row) {
        const bool inked = ink == Ink::Opaque || (ink == Ink::MiddleBand && row * 3 / image.height == 1);
        for (int column = 0; column < image.width; ++column) {
            image.pixels.insert(image.pixels.end(), {200, 100, 50, static_cast<std::uint8_t>(inked ? 255 : 0)});
        }
    }
    return std::make_shared<const Texture>(Texture{.name = name, .size = size, .image = std::move(image)});
}

class LayoutCheck : public testing::Test {
protected:
    LayoutCheck() {
        platform().text = makePangoText();
        director().runWithScene(scene);
        director().step(0);
    }

    Label* text(Node* parent, const std::string& words, Point at, Size box = {}) {
        return place(parent, label(words, {.font = "Arial", .size = 20, .box = box}), at,
                     {.anchor = anchor::kBottomLeft});
    }
    Node* plate(Node* parent, const std::string& name, Point at, Size size, Ink ink = Ink::Opaque) {
        return place(parent, sprite(picture(name, size, ink)), at, {.anchor = anchor::kBottomLeft});
    }

    std::vector<std::string> found() const {
        std::vector<std::string> lines;
        for (const stage::LayoutFinding& finding : stage::layoutFindings()) {
            lines.push_back(describe(finding));
        }
        return lines;
    }

    Window window{{.offscreen = true}};
    Scene* scene = make<Scene>();
};

TEST_F(LayoutCheck, FindsEachKindOfFaultAndNotItsCleanCounterpart) {
    // Overlap: two texts on one line; and two lines stacked as a label stacks them, which touch only in their room
    // above and below the ink.
    text(scene, "Alpha", {20, 600});
    text(scene, "Beta", {60, 600});
    text(scene, "Upper", {20, 520});
    text(scene, "Lower", {20, 498});
    text(scene, "Gap:           ", {200, 600});
    text(scene, "42", {260, 600});

    // Touching: a value that begins less than a space after its caption's colon; not one a space after it.
    const auto after = [&](const char* caption, const char* value, Point at, float gap) {
        text(scene, value, at + Point{text(scene, caption, at)->getContentSize().width + gap, 0});
    };
    after("Rank:", "Elite", {20, 320}, 1);
    after("Team:", "2/6", {200, 320}, 6);

    // Covered: by a later sibling; not by its own picture beneath it, nor by a picture's transparent margin.
    text(scene, "Hidden", {20, 400});
    plate(scene, "plate.png", {60, 395}, {60, 40});
    text(plate(scene, "button.png", {200, 390}, {120, 40}), "Caption", {10, 8});
    text(scene, "Behind a bar", {400, 392});
    plate(scene, "bar.png", {390, 370}, {200, 30}, Ink::MiddleBand);

    // Outside: a text that crosses its panel's edge; not one within it, nor a caption set wholly beside it.
    Node* panel = place(scene, make<NineSlice>(picture("panel.png", {30, 30}, Ink::Opaque)), {20, 200},
                        {.anchor = anchor::kBottomLeft});
    panel->setContentSize({160, 60});
    text(panel, "Runs past the frame", {100, 20});
    text(panel, "Inside", {10, 20});
    text(panel, "Beside", {10, -40});
    // Nor a text whose closing line breaks would reach the frame: the lines they add hold no words.
    Node* notes = place(scene, make<NineSlice>(picture("notes.png", {30, 30}, Ink::Opaque)), {300, 200},
                        {.anchor = anchor::kBottomLeft});
    notes->setContentSize({160, 60});
    text(notes, "Last line\n\n", {10, -25}, {140, 80});

    // Cut: a box too small for its lines; not a box with room for its words.
    text(scene, "Three lines do not fit a box of one", {500, 100}, {120, 24});
    text(scene, "Fits", {700, 100}, {120, 24});
    text(scene, "Spaces after words fill no box:                    ", {500, 40}, {300, 24});

    // Cut by a clip: a fixed one, the window's edge, or a list at rest; not a list that has been scrolled, which
    // cuts the rows at its edges to show that it goes on. Each row stands astride its list's far edge as shown.
    Node* frame = place(scene, make<Node>(), {20, 450});
    frame->setClip(Rect(0, 0, 80, 40));
    text(frame, "Clipped by its frame", {10, 10});
    text(scene, "Past the window", {880, 460});
    struct Row {
        std::string words;
        Direction direction;
        Point scrolled;  // from where the list rests
        Point at;        // in its view
    };
    for (float top = 350; const Row& row : std::vector<Row>{
                              {"Resting row", Direction::Vertical, {}, {10, -8}},
                              {"Scrolled row", Direction::Vertical, {0, 20}, {10, -8}},
                              {"Resting column", Direction::Horizontal, {}, {100, 10}},
                              {"Scrolled column", Direction::Horizontal, {-20, 0}, {100, 10}},
                          }) {
        auto* list = place(scene, make<ScrollView>(Size(150, 40)), {640, top -= 55});
        list->setDirection(row.direction);
        list->setContainerSize(row.direction == Direction::Vertical ? Size(150, 80) : Size(300, 40));
        const Point rest = row.direction == Direction::Vertical ? Point(0, list->minContainerOffset().y) : Point();
        list->setContentOffset(rest + row.scrolled);
        text(list->getContainer(), row.words, row.at - list->getContentOffset());
    }

    EXPECT_THAT(
        found(),
        testing::UnorderedElementsAre(
            R"(overlap "Alpha" Beta)", R"(touching "Rank:" Elite)", R"(covered "Hidden" plate.png)",
            R"(outside "Runs past the frame" panel.png)",
            testing::StartsWith(R"(cut "Three lines do not fit a box of one" box 120x24 needs)"),
            R"(cut "Clipped by its frame" by the clip of Node)", R"(cut "Past the window" by the window's edge)",
            R"(cut "Resting row" by the clip of ScrollView)", R"(cut "Resting column" by the clip of ScrollView)"));
}

TEST_F(LayoutCheck, LeavesOutTextsThatAreNotShownOrLieBeneathAnotherPopup) {
    text(scene, "Transparent", {20, 600})->setOpacity(0);
    text(scene, "Transparent", {20, 600});
    text(scene, "Off the window", {-400, 600});
    Node* hidden = place(scene, make<Node>(), {}, {.visible = false});
    text(hidden, "Invisible", {20, 600});
    text(scene, "Beneath the popup", {300, 300});

    // A popup's panel over the screen hides what is beneath it; a shade marks it modal.
    Layer* popup = place(scene, plainLayer());
    place(popup, colourLayer({0, 0, 0}, 150));
    plate(popup, "popup.png", {280, 280}, {300, 80});
    EXPECT_THAT(found(), testing::IsEmpty());
}

// A screen's own test holds a text within its picture as the check does: one that reaches the frame stands on it.
TEST_F(LayoutCheck, ATextWithinItsPictureKeepsOffItsFrame) {
    const Node* picture = plate(scene, "plate.png", {100, 100}, {200, 40});
    struct Case {
        const char* where;
        Point at;  // of the text's lower left corner, from the picture's, by its own width and height
        bool within;
    };
    for (const auto& [where, at, within] : std::vector<Case>{{"clear of the frame", {1, 8}, true},
                                                             {"on the left of the frame", {0, 8}, false},
                                                             {"across the left of the frame", {-10, 8}, false},
                                                             {"on the right of the frame", {200, 8}, false},
                                                             {"on the top of the frame", {1, 40}, false}}) {
        SCOPED_TRACE(where);
        Label* words = text(scene, "Points", {});
        const Size size = words->getContentSize();
        words->setPosition(Point{100, 100} + at - Point{at.x > 100 ? size.width : 0, at.y > 20 ? size.height : 0});
        if (within) {
            expectWithin({{where, words, picture}});
        } else {
            EXPECT_NONFATAL_FAILURE(expectWithin({{where, words, picture}}), "its picture spans");
        }
        words->removeFromParent();
    }
}

}  // namespace
}  // namespace tavik
