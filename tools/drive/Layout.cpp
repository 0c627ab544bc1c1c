#include "drive/Layout.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "drive/Stage.h"
#include "engine/Canvas.h"
#include "engine/Desktop.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Platform.h"
#include "engine/ScrollView.h"
#include "engine/TableView.h"

namespace tavik::stage {
namespace {

// What is a fault and what is noise, as a player would tell them apart:
// - A text counts when it is drawn: not empty, its node and every ancestor visible, its own opacity above 0 (opacity
//   does not pass to children), and some of it left inside the window and its clips.
// - A text is measured by the words it draws: the text's size placed in its box by the style's alignments, as the
//   label draws it, and on one line each run of spaces left out (a gap kept for another text or an icon). A line's
//   box has room above the capitals and below the baseline; stacked lines whose boxes meet there do not meet in ink,
//   so that room is left out before texts are compared.
// - A picture covers a text where its own pixels are opaque: the transparent margin of a bar or a glow covers
//   nothing, nor does a picture drawn in additive light. A caption is a child of its picture and drawn after it.
//   A text hidden (nearly) whole by a picture laid over the text's own plate is a placeholder that the picture
//   stands in for (an empty slot's name beneath the card put in it, a greyed button's caption beneath the live
//   one), not a text the player misses; it is left out.
// - A picture covers a text only when both belong to one popup or screen (the nearest layer that holds them and
//   spans the window): a popup's panel over the screen beneath is meant, and that text is not shown. Nor is a text
//   beneath a shade or a picture that fills most of the window. The overlay's pictures are drawn over whatever is
//   beneath them, and count.
// - A text is outside its panel (the nearest ancestor picture, other than an item's icon, which holds its count at
//   its corner) when it reaches or crosses the panel's edge. A text wholly beside it is a caption placed there, and a
//   text on a plate of the panel (a title on its ribbon) lies on that plate.
// - A text is cut when its box is too small for it (the label draws from the box's top and cuts the rest), and when
//   a clip cuts its words: the window's edge, a fixed clip, or a list at rest. A list that has been scrolled cuts
//   the rows at its edges, and that is how a list shows that it goes on.
// - Two texts of one popup or screen touch when their words stand on one line (most of the shorter one's height shared)
//   less than a narrow space of the smaller face apart: a caption and its value read as one word. A big numeral
//   beside a heading in a smaller face reads apart from it at a space of the heading's face.
// - Edges within a pixel or two are anti-aliasing, not faults.
constexpr float kSlack = 2;
// A narrow space, as a share of a face's size; and the share of a line's height that two texts on one line have in
// common.
constexpr float kSpaceShare = 0.2f;
constexpr float kSameLine = 0.6f;
// A panel's edge is its frame: a text that reaches it stands on the frame.
constexpr float kEdge = 0.5f;
// The room in a line's box above the capitals and below the baseline, for the faces in use.
constexpr float kRoomAbove = 0.18f;
constexpr float kRoomBelow = 0.12f;
// A picture that covers this much of the window is a shade or a screen of its own.
constexpr float kShadeShare = 0.85f;
// A pixel this opaque hides what is beneath (a veil that dims a locked item does not); a text this much hidden is
// covered.
constexpr int kOpaque = 192;
constexpr float kCoveredShare = 0.08f;
// A text this much hidden by a picture laid over its plate, itself this much covered, is not seen at all.
constexpr float kUnseenShare = 0.75f;
constexpr float kPlacedShare = 0.5f;

struct Drawn {
    Node* node = nullptr;
    bool isText = false;
    std::vector<Rect> words;  // a text's, in the world
    Rect area;                // in the world, before clips
    Rect clip;                // the window's and every clip that applies to the node
    DrawList quads;           // a picture's
    bool hidden = false;      // beneath a shade, or another popup's picture
};

Rect grow(const Rect& rect, float by) {
    return {{rect.left() - by, rect.bottom() - by}, {rect.size.width + 2 * by, rect.size.height + 2 * by}};
}

bool contains(const Rect& outer, const Rect& inner) {
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.bottom() >= outer.bottom() &&
           inner.top() <= outer.top();
}

Rect unite(const Rect& one, const Rect& other) {
    if (one.empty()) {
        return other;
    }
    const float left = std::min(one.left(), other.left());
    const float bottom = std::min(one.bottom(), other.bottom());
    return {{left, bottom}, {std::max(one.right(), other.right()) - left, std::max(one.top(), other.top()) - bottom}};
}

float area(const Rect& rect) {
    return rect.empty() ? 0 : rect.size.width * rect.size.height;
}

bool meets(const Rect& one, const Rect& other) {
    const Rect common = one.intersection(other);
    return common.size.width > kSlack && common.size.height > kSlack;
}

// The room that a label's words take: the spaces and line breaks at its end draw nothing.
Size wordedSize(const Label& label) {
    const std::string& words = label.getString();
    const std::size_t last = words.find_last_not_of(" \n");
    TextEngine* engine = platform().text.get();
    if (!engine || last == words.npos || last + 1 == words.size()) {
        return label.getTextSize();
    }
    return engine->measure(words.substr(0, last + 1), label.getStyle());
}

// The words a text draws, in its own coordinates (see Label::draw), without the room above and below its lines.
std::vector<Rect> inkedWords(const TextNode& text) {
    const auto* label = dynamic_cast<const Label*>(&text);
    if (!label) {
        const Size size = text.getContentSize();
        const float lines = static_cast<float>(std::ranges::count(text.getString(), '\n') + 1);
        const float room = size.height / lines * (kRoomAbove + kRoomBelow) / 2;
        return {{{0, room}, {size.width, size.height - 2 * room}}};
    }
    const LabelStyle& style = label->getStyle();
    const Size measured = label->getTextSize();
    const Size box = label->getContentSize();
    const float height = std::min(measured.height, box.height);
    const float spare = box.height - height;
    const float bottom = style.vertical == VerticalAlign::Top      ? spare
                         : style.vertical == VerticalAlign::Centre ? spare / 2
                                                                   : 0;
    // The lines that closing line breaks add hold no words: they are left out, from the bottom of what is drawn.
    const float worded = std::min(height, wordedSize(*label).height);
    const float above = height >= measured.height ? kRoomAbove * style.size : 0;
    const float inkBottom = bottom + height - worded + kRoomBelow * style.size;
    const float inkHeight = worded - above - kRoomBelow * style.size;
    const auto placed = [&](float width) {
        return style.align == Align::Left     ? 0
               : style.align == Align::Centre ? (box.width - width) / 2
                                              : box.width - width;
    };

    const std::string& words = label->getString();
    TextEngine* engine = platform().text.get();
    LabelStyle oneLine = style;
    oneLine.box = {};
    const float lineWidth = engine ? engine->measure(words, oneLine).width : 0;
    if (!engine || words.find('\n') != words.npos || lineWidth > box.width + kSlack) {
        const float width = std::min(measured.width, box.width);
        return {{{placed(width), inkBottom}, {width, inkHeight}}};
    }
    std::vector<Rect> found;
    const float start = placed(lineWidth);
    for (std::size_t first = words.find_first_not_of(' '); first != words.npos;) {
        const std::size_t end = std::min(words.find(' ', first), words.size());
        const float left = first == 0 ? 0 : engine->measure(words.substr(0, first), oneLine).width;
        const float right = engine->measure(words.substr(0, end), oneLine).width;
        found.push_back({{start + left, inkBottom}, {right - left, inkHeight}});
        first = words.find_first_not_of(' ', end);
    }
    return found;
}

const Image& pixelsOf(const Texture& texture) {
    static std::unordered_map<std::string, Image> decoded;
    if (!texture.image.pixels.empty() || texture.file.empty()) {
        return texture.image;
    }
    auto found = decoded.find(texture.file);
    if (found == decoded.end()) {
        found = decoded.emplace(texture.file, decodeTexture(texture)).first;
    }
    return found->second;
}

// How opaque the quad is at a point of the world, 0 to 255.
int opacityAt(const Quad& quad, Point at) {
    if (quad.paint.blend == Blend::Additive || !quad.clip.contains(at)) {
        return 0;
    }
    const auto& [first, second, third, fourth] = quad.corners;
    const Point across = second.position - first.position;
    const Point up = fourth.position - first.position;
    const float determinant = across.x * up.y - across.y * up.x;
    if (std::abs(determinant) < 1e-6f) {
        return 0;
    }
    const Point offset = at - first.position;
    const float s = (offset.x * up.y - offset.y * up.x) / determinant;
    const float t = (across.x * offset.y - across.y * offset.x) / determinant;
    if (s < 0 || s > 1 || t < 0 || t > 1) {
        return 0;
    }
    if (!quad.texture) {
        return quad.paint.opacity;
    }
    const Image& image = pixelsOf(*quad.texture);
    if (image.pixels.empty()) {
        return quad.paint.opacity;
    }
    const Point uv = first.uv + (second.uv - first.uv) * s + (fourth.uv - first.uv) * t;
    const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(image.width)), 0, image.width - 1);
    const int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(image.height)), 0, image.height - 1);
    return image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] * quad.paint.opacity / 255;
}

// The share of the text's words, as far as they are shown, that the picture hides.
float hiddenShare(const Drawn& text, const Drawn& picture) {
    constexpr float kStep = 1.5f;
    int samples = 0;
    int hidden = 0;
    for (const Rect& word : text.words) {
        const Rect shown = word.intersection(text.clip);
        if (shown.empty()) {
            continue;
        }
        const bool near = meets(shown, picture.area.intersection(picture.clip));
        for (float y = shown.bottom() + kStep / 2; y < shown.top(); y += kStep) {
            for (float x = shown.left() + kStep / 2; x < shown.right(); x += kStep) {
                ++samples;
                if (near && std::ranges::any_of(picture.quads, [&](const Quad& quad) {
                        return opacityAt(quad, {x, y}) >= kOpaque;
                    })) {
                    ++hidden;
                }
            }
        }
    }
    return samples == 0 ? 0 : static_cast<float>(hidden) / static_cast<float>(samples);
}

std::string pictureName(const Node& node) {
    const std::string name = node.describe();
    return name.empty() ? className(node) : name;
}

// The popup or screen that a node belongs to: its nearest layer that spans the window, as screens and popups do.
const Node* holder(const Node& node) {
    const Node* outer = node.getParent();
    for (; outer && outer->getParent(); outer = outer->getParent()) {
        if (dynamic_cast<const Layer*>(outer) && !dynamic_cast<const ScrollView*>(outer) &&
            area(outer->worldBox().intersection({{}, kWindowSize})) >= kShadeShare * area({{}, kWindowSize})) {
            return outer;
        }
    }
    return outer ? outer : &node;
}

bool isOverlay(const Node& node) {
    const Node* top = &node;
    while (top->getParent()) {
        top = top->getParent();
    }
    return top == &director().overlay();
}

bool isAncestor(const Node& outer, const Node& node) {
    for (const Node* up = node.getParent(); up; up = up->getParent()) {
        if (up == &outer) {
            return true;
        }
    }
    return false;
}

// In drawing order, as Node::visit draws them.
void collect(Node& node, const Transform& outer, Rect clip, std::vector<Drawn>& drawn) {
    if (!node.isVisible()) {
        return;
    }
    const Transform transform = outer * node.toParent();
    if (node.getClip()) {
        clip = clip.intersection(transform.bounds(*node.getClip()));
    }
    const auto& children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child) {
        collect(**child, transform, clip, drawn);
    }
    if (const auto* text = dynamic_cast<const TextNode*>(&node)) {
        if (!text->getString().empty() && node.getOpacity() > 0) {
            Drawn words{.node = &node, .isText = true, .clip = clip};
            for (const Rect& word : inkedWords(*text)) {
                words.words.push_back(transform.bounds(word));
                words.area = unite(words.area, words.words.back());
            }
            drawn.push_back(std::move(words));
        }
    } else if (node.getOpacity() > 0) {
        Drawn picture{.node = &node, .area = transform.bounds({{}, node.getContentSize()}), .clip = clip};
        Canvas canvas(picture.quads, 1);
        canvas.transform = transform;
        canvas.clip = clip;
        node.draw(canvas);
        std::erase_if(picture.quads,
                      [](const Quad& quad) { return quad.paint.opacity == 0 || quad.paint.blend == Blend::Additive; });
        if (!picture.quads.empty()) {
            drawn.push_back(std::move(picture));
        }
    }
    for (; child != children.end(); ++child) {
        collect(**child, transform, clip, drawn);
    }
}

// Whether the picture is laid over the plate the text is on (its parent, or a picture drawn before it beside it
// that holds it), as a card is laid on its slot.
bool replacesPlate(const std::vector<Drawn>& drawn, std::vector<Drawn>::const_iterator text, const Drawn& picture) {
    const Node* parent = text->node->getParent();
    return std::any_of(drawn.begin(), text, [&](const Drawn& plate) {
        return !plate.isText && (plate.node == parent || plate.node->getParent() == parent) &&
               meets(plate.area, text->area) &&
               area(plate.area.intersection(picture.area)) >= kPlacedShare * area(plate.area);
    });
}

bool isIcon(const Node& node) {
    return node.describe().starts_with("icon/");
}

// The picture that holds the text, if it crosses that picture's edge and lies on none of its plates.
const Drawn* panelLeft(const std::vector<Drawn>& drawn, std::size_t text) {
    const Node* panel = nullptr;
    for (const Node* outer = drawn[text].node->getParent(); outer && !panel; outer = outer->getParent()) {
        if (!isIcon(*outer) &&
            std::ranges::any_of(drawn, [&](const Drawn& each) { return !each.isText && each.node == outer; })) {
            panel = outer;
        }
    }
    if (!panel) {
        return nullptr;
    }
    const Rect& words = drawn[text].area;
    const auto found =
        std::ranges::find_if(drawn, [&](const Drawn& each) { return !each.isText && each.node == panel; });
    const Rect box = found->area;
    if (contains(grow(box, -kEdge), words) || !meets(box, words)) {
        return nullptr;
    }
    for (std::size_t plate = 0; plate < text; ++plate) {
        if (!drawn[plate].isText && isAncestor(*panel, *drawn[plate].node) &&
            contains(grow(drawn[plate].area, kSlack), words)) {
            return nullptr;
        }
    }
    return &*found;
}

// The clip that cuts the text, if one does and counts.
std::optional<std::string> cutBy(const Drawn& text) {
    if (contains(grow(text.clip, kSlack), text.area)) {
        return std::nullopt;
    }
    for (const Node* outer = text.node; outer; outer = outer->getParent()) {
        if (!outer->getClip() || contains(grow(outer->toWorld().bounds(*outer->getClip()), kSlack), text.area)) {
            continue;
        }
        if (const auto* list = dynamic_cast<const ScrollView*>(outer)) {
            const Point offset = list->getContentOffset();
            const Point start = list->minContainerOffset();
            const bool vertical = list->getDirection() != Direction::Horizontal;
            if ((vertical ? std::abs(offset.y - start.y) : std::abs(offset.x)) >= 1 || list->isDragging()) {
                return std::nullopt;
            }
        }
        return "by the clip of " + className(*outer);
    }
    return "by the window's edge";
}

std::string shown(std::string text) {
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2) {
        text.replace(at, 1, "\\n");
    }
    return text;
}

bool wordsMeet(const Drawn& one, const Drawn& other) {
    return std::ranges::any_of(one.words, [&](const Rect& word) {
        return std::ranges::any_of(other.words, [&](const Rect& otherWord) {
            return meets(word.intersection(one.clip), otherWord.intersection(other.clip));
        });
    });
}

// The size of the text's face as drawn: its style's size by the scales above it, or its line's height.
float drawnSize(const Drawn& text) {
    const Rect box = text.node->worldBox();
    const Size own = text.node->getContentSize();
    if (const auto* label = dynamic_cast<const Label*>(text.node)) {
        return label->getStyle().size * (own.height > 0 ? box.size.height / own.height : 1);
    }
    return box.size.height;
}

// Whether a word of the right text begins less than a space of the smaller face after a word of the left one ends,
// on one line with it.
bool wordsTouch(const Drawn& left, const Drawn& right) {
    const float space = kSpaceShare * std::min(drawnSize(left), drawnSize(right));
    return std::ranges::any_of(left.words, [&](const Rect& word) {
        const Rect before = word.intersection(left.clip);
        return !before.empty() && std::ranges::any_of(right.words, [&](const Rect& otherWord) {
            const Rect after = otherWord.intersection(right.clip);
            if (after.empty() || after.centre().x <= before.centre().x) {
                return false;
            }
            const float common = std::min(before.top(), after.top()) - std::max(before.bottom(), after.bottom());
            const float gap = after.left() - before.right();
            return common >= kSameLine * std::min(before.size.height, after.size.height) && gap > -kSlack &&
                   gap < space;
        });
    });
}

}  // namespace

const char* faultName(Fault fault) {
    switch (fault) {
        case Fault::Overlap: return "overlap";
        case Fault::Covered: return "covered";
        case Fault::Outside: return "outside";
        case Fault::Cut: return "cut";
        case Fault::Touching: return "touching";
    }
    return "";
}

std::string describe(const LayoutFinding& finding) {
    return fmt::format("{} \"{}\" {}", faultName(finding.fault), finding.text, finding.other);
}

std::vector<LayoutFinding> layoutFindings(Node* root) {
    std::vector<Drawn> drawn;
    const std::vector<Node*> wholeStage{director().getRunningScene(), &director().overlay()};
    for (Node* top : root ? std::vector{root} : wholeStage) {
        if (top) {
            collect(*top, top->getParent() ? top->getParent()->toWorld() : Transform(), {{}, kWindowSize}, drawn);
        }
    }
    const float window = area({{}, kWindowSize});
    for (auto text = drawn.begin(); text != drawn.end(); ++text) {
        if (!text->isText) {
            continue;
        }
        text->hidden = area(text->area.intersection(text->clip)) <= 0;
        for (auto above = text + 1; above != drawn.end() && !text->hidden; ++above) {
            if (above->isText || isAncestor(*above->node, *text->node)) {
                continue;
            }
            const Rect shade = above->area.intersection(above->clip);
            if (area(shade) >= kShadeShare * window) {
                text->hidden = meets(shade, text->area);
            } else if (holder(*above->node) != holder(*text->node) && !isOverlay(*above->node)) {
                text->hidden = hiddenShare(*text, *above) > 0;
            } else {
                text->hidden = hiddenShare(*text, *above) >= kUnseenShare && replacesPlate(drawn, text, *above);
            }
        }
    }

    std::vector<LayoutFinding> found;
    for (std::size_t index = 0; index < drawn.size(); ++index) {
        const Drawn& text = drawn[index];
        if (!text.isText || text.hidden) {
            continue;
        }
        const std::string words = shown(text.node->describe());
        for (std::size_t later = index + 1; later < drawn.size(); ++later) {
            const Drawn& above = drawn[later];
            if (above.isText) {
                if (above.hidden) {
                    continue;
                }
                if (wordsMeet(text, above)) {
                    found.push_back({Fault::Overlap, words, shown(above.node->describe())});
                } else if (holder(*text.node) == holder(*above.node)) {
                    if (wordsTouch(text, above)) {
                        found.push_back({Fault::Touching, words, shown(above.node->describe())});
                    } else if (wordsTouch(above, text)) {
                        found.push_back({Fault::Touching, shown(above.node->describe()), words});
                    }
                }
            } else if (!isAncestor(*above.node, *text.node) && hiddenShare(text, above) >= kCoveredShare) {
                found.push_back({Fault::Covered, words, pictureName(*above.node)});
            }
        }
        if (const Drawn* panel = panelLeft(drawn, index)) {
            found.push_back({Fault::Outside, words, pictureName(*panel->node)});
        }
        if (const auto* label = dynamic_cast<const Label*>(text.node)) {
            const Size box = label->getContentSize();
            const Size needed = wordedSize(*label);
            if (needed.height > box.height + kSlack || needed.width > box.width + kSlack) {
                found.push_back({Fault::Cut, words,
                                 fmt::format("box {:.0f}x{:.0f} needs {:.0f}x{:.0f}", box.width, box.height,
                                             needed.width, needed.height)});
                continue;
            }
        }
        if (const auto clip = cutBy(text)) {
            found.push_back({Fault::Cut, words, *clip});
        }
    }
    return found;
}

}  // namespace tavik::stage
