#pragma once

#include <string_view>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace tavik {

enum class Blend { Normal, Additive };

// A GLSL ES fragment shader. It is given `varying vec2 v_texCoord`, `varying vec4 v_color` and
// `uniform sampler2D u_texture`; all colours are premultiplied. Declare it as a constant: sprites keep its address.
struct Shader {
    const char* fragmentSource;
};

class Sprite : public Node {
public:
    Sprite();

    // Each takes the picture's size. Null changes nothing.
    void setTexture(TexturePtr texture);
    void setFrame(const FramePtr& frame);
    // False, with nothing changed, when the picture is missing.
    bool setPicture(std::string_view path);
    const TexturePtr& getTexture() const { return m_frame.texture; }

    // From the texture's top-left corner. It becomes the content size too.
    void setTextureRect(Rect rect);
    Rect getTextureRect() const { return m_frame.rect; }
    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }
    void setBlend(Blend blend) { m_blend = blend; }
    void setShader(const Shader* shader) { m_shader = shader; }

    void draw(Canvas& canvas) override;
    std::string describe() const override { return m_frame.name; }

protected:
    // Where a fraction (0 to 1 from the lower-left corner) of the picture lies in the content and in the texture.
    struct Vertex vertexAt(Point fraction) const;
    struct Paint paint() const;

private:
    SpriteFrame m_frame;
    const Shader* m_shader = nullptr;
    Blend m_blend = Blend::Normal;
    bool m_flipX = false;
    bool m_flipY = false;
};

// A parent for sprites of one texture. It has no size and draws nothing itself.
class SpriteBatch : public Node {
public:
    explicit SpriteBatch(TexturePtr texture) : m_texture(std::move(texture)) {}
    const TexturePtr& getTexture() const { return m_texture; }

private:
    TexturePtr m_texture;
};

// A picture whose middle third stretches to the content size.
class NineSlice : public Node {
public:
    explicit NineSlice(TexturePtr texture);

    Size getPictureSize() const { return m_texture->size; }
    void draw(Canvas& canvas) override;
    std::string describe() const override { return m_texture->name; }

private:
    TexturePtr m_texture;
};

enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

// A picture of which only a percentage shows. The radial fills start at twelve o'clock.
class Progress : public Sprite {
public:
    explicit Progress(Fill fill) : m_fill(fill) {}

    float getPercent() const { return m_percent; }
    void setPercent(float percent);
    void draw(Canvas& canvas) override;

private:
    void drawSweep(Canvas& canvas) const;

    Fill m_fill;
    float m_percent = 0;
};

// Each gives null, reported as a miss, when its picture or frame is missing.
Sprite* sprite(std::string_view path);
Sprite* sprite(TexturePtr texture);
Sprite* frameSprite(std::string_view frameName);
Sprite* frameSprite(const FramePtr& frame);
SpriteBatch* spriteBatch(std::string_view path);
NineSlice* nineSlice(std::string_view path);
NineSlice* nineSlice(std::string_view path, Size size);
Progress* progress(std::string_view path, float percent = 0, Fill fill = Fill::FromLeft);

// Size 0, so its children count from its position.
Sprite* emptySprite();

}  // namespace tavik
