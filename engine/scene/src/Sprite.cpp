/*
 * Draws textures and atlas frames as quads: whole, as a stretched nine-slice, or as a partly
 * filled progress picture. Sprites and progress pictures share `vertexAt`, which turns a fraction
 * of the picture into a position and a texture coordinate, with offset, rotation and flips worked
 * in. `Sprite` asks it for the four corners, `Progress` for points in between. The factories that
 * take a path return null when its texture does not load.
 */
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Assets.h"
#include "engine/Canvas.h"

namespace tavik {
namespace {

// Where a nine-slice is cut along one axis. The borders shrink when the length cannot hold them.
std::array<float, 4> cuts(float length, float pictureLength) {
    // A picture 30 wide has borders of 10: a length of 100 is cut at 0, 10, 90, 100, and a length
    // of 12 at 0, 6, 6, 12, with no middle left.
    const float border = std::min(pictureLength / 3, length / 2);
    return {0, border, length - border, length};
}

// Where a ray from the centre of the unit square meets its edge, a fraction of a turn clockwise from the top.
Point edgeOfSquare(float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Point ray{std::sin(angle), std::cos(angle)};
    // Dividing by the larger component stretches the ray until it touches a side: an eighth of a
    // turn gives the corner (1, 1). Negative turns run anticlockwise.
    return anchor::kCentre + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
}

}  // namespace

Sprite::Sprite() {
    setAnchor(anchor::kCentre);
}

void Sprite::setTexture(TexturePtr texture) {
    if (texture) {
        m_frame = {.name = texture->name, .texture = texture};
        setTextureRect({{}, texture->size});
    }
}

void Sprite::setFrame(const FramePtr& frame) {
    if (frame) {
        m_frame = *frame;
        // The content takes the frame's full size, which may exceed the rect in the texture;
        // `vertexAt` places the rect within it.
        setContentSize(frame->size);
    }
}

bool Sprite::setPicture(std::string_view path) {
    const TexturePtr texture = textures::load(path);
    // After a failed load the old picture stays, because `setTexture` ignores null; only the
    // result tells the caller.
    setTexture(texture);
    return texture != nullptr;
}

void Sprite::setTextureRect(Rect rect) {
    m_frame.rect = rect;
    m_frame.rotated = false;
    m_frame.offset = {};
    m_frame.size = rect.size;
    setContentSize(rect.size);
}

Vertex Sprite::vertexAt(Point fraction) const {
    const Size size = m_frame.rect.size;
    const Point offset{m_flipX ? -m_frame.offset.x : m_frame.offset.x, m_flipY ? -m_frame.offset.y : m_frame.offset.y};
    // Centres the rect in the full frame, then shifts it. A rect 60 wide in a frame of 100 with
    // offset 5 starts at 25; flipped, the offset is -5 and it starts at 15, the mirror image.
    const Point corner = m_frame.size.centre() - size.centre() + offset;
    const float across = (m_flipX ? 1 - fraction.x : fraction.x) * size.width;
    const float up = (m_flipY ? 1 - fraction.y : fraction.y) * size.height;
    // Texture rows run downwards, hence the height minus `up`. A rotated frame lies in the texture
    // with its axes swapped: its bottom left corner is at the rect's origin, `up` runs along x and
    // `across` along y.
    const Point texel = m_frame.rect.origin + (m_frame.rotated ? Point(up, across) : Point(across, size.height - up));
    return {corner + Point(fraction.x * size.width, fraction.y * size.height),
            {texel.x / m_frame.texture->size.width, texel.y / m_frame.texture->size.height}};
}

Paint Sprite::paint() const {
    return {getColour(), getOpacity(), m_blend, m_shader};
}

void Sprite::draw(Canvas& canvas) {
    if (m_frame.texture && !m_frame.rect.empty()) {
        canvas.quad(m_frame.texture, {vertexAt({0, 0}), vertexAt({1, 0}), vertexAt({1, 1}), vertexAt({0, 1})}, paint());
    }
}

// The texture must not be null, since its size is read at once; `nineSlice` checks this
// beforehand.
NineSlice::NineSlice(TexturePtr texture) : m_texture(std::move(texture)) {
    setAnchor(anchor::kCentre);
    setContentSize(m_texture->size);
}

void NineSlice::draw(Canvas& canvas) {
    const Size third = m_texture->size * (1.0f / 3);
    const auto xs = cuts(getContentSize().width, m_texture->size.width);
    const auto ys = cuts(getContentSize().height, m_texture->size.height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Row 0 is the bottom one on screen but the last in the texture, hence 2 - row.
            const Rect source{{third.width * column, third.height * (2 - row)}, third};
            const Rect area{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            canvas.picture(m_texture, source, area, {getColour(), getOpacity()});
        }
    }
}

void Progress::setPercent(float percent) {
    // Written so that NaN, which fails the comparison, becomes 0 as negative values do.
    m_percent = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void Progress::draw(Canvas& canvas) {
    if (!getTexture() || m_percent == 0) {
        return;
    }
    const float filled = m_percent / 100;
    Rect shown;
    switch (m_fill) {
        case Fill::FromLeft: shown = {0, 0, filled, 1}; break;
        case Fill::FromRight: shown = {1 - filled, 0, filled, 1}; break;
        case Fill::FromBottom: shown = {0, 0, 1, filled}; break;
        case Fill::FromTop: shown = {0, 1 - filled, 1, filled}; break;
        case Fill::Clockwise:
        case Fill::Anticlockwise: return drawSweep(canvas);
    }
    // `shown` is in fractions of the picture. Position and texture coordinate are both cut by it,
    // so the picture is uncovered, not squeezed.
    canvas.quad(getTexture(),
                {vertexAt(shown.origin), vertexAt({shown.right(), shown.bottom()}),
                 vertexAt({shown.right(), shown.top()}), vertexAt({shown.left(), shown.top()})},
                paint());
}

// One quad a quarter turn: the centre, the quarter's start, the picture's corner and the quarter's end.
void Progress::drawSweep(Canvas& canvas) const {
    const float swept = m_percent / 100;
    const float way = m_fill == Fill::Clockwise ? 1 : -1;
    const auto edge = [&](float turns) { return vertexAt(edgeOfSquare(way * std::min(turns, swept))); };
    // A sweep of 0.6 draws three quads. In the last, which starts at 0.5, the corner and the end
    // are both held at 0.6, so the quad narrows to a triangle.
    for (int quarter = 0; quarter < swept * 4; ++quarter) {
        const float start = static_cast<float>(quarter) / 4;
        canvas.quad(getTexture(), {vertexAt(anchor::kCentre), edge(start), edge(start + 0.125f), edge(start + 0.25f)},
                    paint());
    }
}

Sprite* sprite(std::string_view path) {
    return sprite(textures::load(path));
}

Sprite* sprite(TexturePtr texture) {
    if (!texture) {
        return nullptr;
    }
    Sprite* result = emptySprite();
    result->setTexture(std::move(texture));
    return result;
}

Sprite* frameSprite(std::string_view frameName) {
    const FramePtr frame = atlases::findFrame(frameName);
    if (!frame) {
        // Only the lookup by name reports a miss; a null frame passed directly gives null
        // silently.
        assets::reportMiss("frame", frameName);
    }
    return frameSprite(frame);
}

Sprite* frameSprite(const FramePtr& frame) {
    if (!frame) {
        return nullptr;
    }
    Sprite* result = emptySprite();
    result->setFrame(frame);
    return result;
}

SpriteBatch* spriteBatch(std::string_view path) {
    const TexturePtr texture = textures::load(path);
    return texture ? make<SpriteBatch>(texture) : nullptr;
}

NineSlice* nineSlice(std::string_view path) {
    const TexturePtr texture = textures::load(path);
    return texture ? make<NineSlice>(texture) : nullptr;
}

NineSlice* nineSlice(std::string_view path, Size size) {
    NineSlice* result = nineSlice(path);
    if (result) {
        result->setContentSize(size);
    }
    return result;
}

Progress* progress(std::string_view path, float percent, Fill fill) {
    auto* result = make<Progress>(fill);
    result->setPercent(percent);
    // Setting the picture leaves the percent as it is, so the two steps do not depend on their
    // order.
    return result->setPicture(path) ? result : nullptr;
}

Sprite* emptySprite() {
    return make<Sprite>();
}

}  // namespace tavik
