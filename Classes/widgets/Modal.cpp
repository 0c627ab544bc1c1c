/*
 * Shows a panel over a shade with a shared pop-in and shrink-out, and clears both away again.
 * openModal puts them on the layer itself or on a host and keeps both for later; exit fades the
 * shade, shrinks the panel and ends in clearLayer, which can also be called directly. The
 * remaining functions add a title or corners to a node.
 */
#include "widgets/Modal.h"

#include "core/Ui.h"

namespace tavik {
namespace {

constexpr float kVanished = 0.001f;

}  // namespace

ColourLayer* dimLayer() {
    return colourLayer({6, 6, 6}, 196);
}

void popIn(Node* panel, std::function<void()> then) {
    if (panel) {
        panel->setScale(kVanished);
        panel->run(sequence(scaleTo(0.3f, 1.3f), scaleTo(0.1f, 1), then ? call(std::move(then)) : Action()));
    }
}

void shrinkOut(Node* panel, std::function<void()> then) {
    animate(panel, sequence(scaleTo(0.3f, kVanished), hideSelf(), then ? call(std::move(then)) : Action()));
}

Label* addTitle(Node* panel, std::string_view title, Point plateAt, Point titleAt, Size box) {
    place(panel, sprite("ui/tishikuang.png"), plateAt);
    return place(panel, getLabel(title, 32, kCream, box), titleAt);
}

void addCorners(Node* parent, Size box, bool tagged) {
    // Tagged clockwise from the top right.
    constexpr struct {
        bool top;
        bool left;
        int tag;
    } kCorners[] = {{true, true, 3}, {true, false, 0}, {false, true, 2}, {false, false, 1}};
    for (const auto& [top, left, tag] : kCorners) {
        Sprite* corner = flipped(sprite("ui/corner.png"), left, top);
        // The lower right corner uses the picture unflipped. In a box 480 wide, a corner 20 wide
        // has an inset of 18 and sits at x 18 or 462.
        const Point inset = sizeOf(corner).centre() + Point{8, 8};
        const Point at{left ? inset.x : box.width - inset.x, top ? box.height - inset.y : inset.y};
        place(parent, corner, at, tagged ? Placement{.z = 1, .tag = tag} : Placement{});
    }
}

Node* CModalLayer::openModal(Node* panel, const ModalOptions& options) {
    claimTouches(options.priority);
    // A tag given explicitly wins, then the usual one if tagged is set; otherwise the node gets
    // none.
    const auto tag = [&options](const std::optional<Code>& given, int usual) {
        return given ? given : options.tagged ? std::optional<Code>(usual) : std::nullopt;
    };
    m_hosted = options.host != nullptr;
    Node* parent = m_hosted ? options.host : this;
    m_dim = options.dim ? place(parent, dimLayer(), {}, {.z = options.shadeZ, .tag = tag(options.shadeTag, kShadeTag)})
                        : nullptr;
    m_fadeDim = options.fadeDim;
    m_frame = place(parent, panel, options.at, {.z = options.z, .tag = tag(options.panelTag, kPanelTag)});
    // Without pop, opened is not called.
    if (options.pop) {
        popIn(m_frame, options.opened);
    }
    return m_frame;
}

void CModalLayer::exit() {
    if (m_fadeDim) {
        animate(m_dim, fadeTo(0.5f, 0));
    }
    shrinkOut(m_frame, [this] { clearLayer(); });
}

void CModalLayer::clearLayer() {
    // On a host the shade and the panel are not children of this layer, so they must be removed
    // separately; otherwise they leave with it.
    if (m_hosted) {
        removeNode(m_dim);
        removeNode(m_frame);
    }
    removeFromParent();
}

}  // namespace tavik
