#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/Label.h"
#include "engine/Layer.h"

namespace tavik {

// The shade behind a popup.
ColourLayer* dimLayer();

// How every panel comes and goes. `shrinkOut` leaves it hidden. The panel may be null.
void popIn(Node* panel, std::function<void()> then = {});
void shrinkOut(Node* panel, std::function<void()> then);

// A popup title's usual box; with an empty box the title is a free label.
inline constexpr Size kTitleBox{150, 80};

// The title plate and its title, by default where they sit on "ui/tipsBg.png".
Label* addTitle(Node* panel, std::string_view title, Point plateAt = {269, 412}, Point titleAt = {264, 394},
                Size box = kTitleBox);

// Ornaments in the corners of a box of that size, whose lower-left corner is the parent's origin. Tagged, they lie
// over the box and are found by their tags, 0 to 3 clockwise from the top right.
void addCorners(Node* parent, Size box, bool tagged = false);

inline constexpr int kShadeTag = 0;
inline constexpr int kPanelTag = 1;

struct ModalOptions {
    Code priority = 0;
    Point at = kWindowCentre;
    int z = 1;  // of the panel
    int shadeZ = 0;
    // For a popup that its screen looks up among its own children: the shade and the panel go onto the screen, and
    // the popup itself only takes the touches.
    Node* host = nullptr;
    bool dim = true;
    bool fadeDim = true;  // while the panel shrinks
    bool pop = true;
    bool tagged = false;             // the shade tagged kShadeTag and the panel kPanelTag, for popups looked up by them
    std::optional<Code> shadeTag{};  // for popups whose shade and panel are looked up by other tags
    std::optional<Code> panelTag{};
    std::function<void()> opened{};  // after the pop-in
};

// A popup: one panel over a shade, swallowing every touch that its own buttons leave. They need a priority number no
// higher than the popup's.
class CModalLayer : public Layer {
public:
    // Shrinks the panel, then calls `clearLayer`.
    virtual void exit();
    // Removes the popup at once.
    virtual void clearLayer();

protected:
    // Shows the panel and gives it back. Without a panel (a missing picture) there is only the shade, which nothing
    // closes: what would sit on the panel is not shown.
    Node* openModal(Node* panel, const ModalOptions& options);
    Node* frame() const { return m_frame; }
    ColourLayer* dim() const { return m_dim; }

private:
    Ref<Node> m_frame;
    Ref<ColourLayer> m_dim;
    bool m_fadeDim = true;
    bool m_hosted = false;
};

}  // namespace tavik
