#pragma once

#include <string>
#include <string_view>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace tavik {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

struct LabelStyle {
    std::string font = "Arial";
    float size = 24;
    // Without a box the label is as large as its text. A box of height 0 wraps and is as tall as the text.
    Size box;
    Align align = Align::Centre;
    VerticalAlign vertical = VerticalAlign::Top;
    Colour colour;
};

// What both kinds of label share.
class TextNode : public Node {
public:
    // Any bytes are legal.
    virtual void setString(std::string_view text) = 0;
    virtual const std::string& getString() const { return m_text; }
    std::string describe() const override { return m_text; }

protected:
    TextNode();

    std::string m_text;
};

class Label : public TextNode {
public:
    Label();
    Label(std::string_view text, const LabelStyle& style);

    void setString(std::string_view text) override;
    const LabelStyle& getStyle() const { return m_style; }
    void setStyle(const LabelStyle& style);
    void setFontSize(float size);
    void setBox(Size box);
    // The room that the text takes, which can be more or less than the box.
    Size getTextSize() const { return m_textSize; }

    void draw(Canvas& canvas) override;

private:
    void layOut();

    LabelStyle m_style;
    Size m_textSize;
    TexturePtr m_texture;
    float m_textureScale = 0;
};

struct BitmapFont;

class BitmapLabel : public TextNode {
public:
    BitmapLabel(std::string_view text, std::shared_ptr<const BitmapFont> font);

    // Characters that the font lacks are skipped.
    void setString(std::string_view text) final;
    void draw(Canvas& canvas) override;

private:
    struct PlacedGlyph {
        Rect source;
        Rect area;
    };

    std::shared_ptr<const BitmapFont> m_font;
    std::vector<PlacedGlyph> m_glyphs;
};

// Never null.
Label* label(std::string_view text, const LabelStyle& style = {});
// Null when the font is missing or damaged.
BitmapLabel* bitmapLabel(std::string_view text, std::string_view fontPath);

// Null-safe.
void setText(TextNode* node, std::string_view text);

}  // namespace tavik
