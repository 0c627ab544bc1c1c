/*
 * Turns rectangles in a node's own coordinates into quads of a draw list. Both fill and picture
 * end in quad, which applies the current transform, tests against the current clip and stores the
 * clip with each quad it keeps.
 */
#include "engine/Canvas.h"

#include <algorithm>

namespace tavik {

void Canvas::fill(const Rect& area, const Paint& paint) {
    picture(nullptr, {}, area, paint);
}

void Canvas::picture(const TexturePtr& texture, const Rect& source, const Rect& area, const Paint& paint) {
    if (area.empty()) {
        return;
    }
    // Without a texture a size of 1 by 1 keeps the divisions below from dividing by zero.
    const Size whole = texture ? texture->size : Size(1, 1);
    const Rect uv{source.left() / whole.width, source.bottom() / whole.height, source.size.width / whole.width,
                  source.size.height / whole.height};
    // The vertical texture coordinates are swapped, since a picture's rows count downwards while y
    // in the area grows upwards.
    quad(texture,
         {{{{area.left(), area.bottom()}, {uv.left(), uv.top()}},
           {{area.right(), area.bottom()}, {uv.right(), uv.top()}},
           {{area.right(), area.top()}, {uv.right(), uv.bottom()}},
           {{area.left(), area.top()}, {uv.left(), uv.bottom()}}}},
         paint);
}

void Canvas::quad(const TexturePtr& texture, std::array<Vertex, 4> corners, const Paint& paint) {
    // A shader may give visible output even at opacity 0, so such quads stay.
    if (paint.opacity == 0 && !paint.shader) {
        return;
    }
    for (Vertex& corner : corners) {
        corner.position = transform.apply(corner.position);
    }
    const auto& [a, b, c, d] = corners;
    // A rotated quad has slanted edges, so its bounding box is what gets tested.
    const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x, d.position.x});
    const auto [bottom, top] = std::minmax({a.position.y, b.position.y, c.position.y, d.position.y});
    // What cannot be seen is left out, so that movement out of view does not cause a redraw.
    if (!clip.intersection({left, bottom, right - left, top - bottom}).empty()) {
        m_list.push_back({corners, texture, paint, clip});
    }
}

}  // namespace tavik
