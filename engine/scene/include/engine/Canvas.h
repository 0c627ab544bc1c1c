#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/Sprite.h"

namespace tavik {

struct Vertex {
    Point position;  // in world points
    Point uv;

    bool operator==(const Vertex&) const = default;
};

struct Paint {
    Colour colour;
    int opacity = 255;
    Blend blend = Blend::Normal;
    const Shader* shader = nullptr;

    bool operator==(const Paint&) const = default;
};

struct Quad {
    std::array<Vertex, 4> corners;  // in order round the outline
    TexturePtr texture;             // null for a plain colour
    Paint paint;
    Rect clip;

    bool operator==(const Quad&) const = default;
};

// One frame, back to front.
using DrawList = std::vector<Quad>;

// Collects the quads of a frame while the tree is visited.
class Canvas {
public:
    Canvas(DrawList& list, float pixelsPerPoint) : m_list(list), m_pixelsPerPoint(pixelsPerPoint) {}

    // The map and the world clip of the node being visited.
    Transform transform;
    Rect clip{{}, kWindowSize};

    float pixelsPerPoint() const { return m_pixelsPerPoint; }

    void fill(const Rect& area, const Paint& paint);
    // `source` is in the texture's points, from its top-left corner.
    void picture(const TexturePtr& texture, const Rect& source, const Rect& area, const Paint& paint);
    // The corners are in the node's coordinates.
    void quad(const TexturePtr& texture, std::array<Vertex, 4> corners, const Paint& paint);

private:
    DrawList& m_list;
    float m_pixelsPerPoint;
};

}  // namespace tavik
