/*
 * Shows text that the platform's text engine renders into a texture. Each change of text, style or
 * box goes through layOut, which measures at once and drops the old texture. draw makes a new one
 * only when the label is in view, and keeps it until the next layout or a change of pixel scale.
 */
#include "engine/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"
#include "engine/Platform.h"

namespace tavik {
namespace {

// Stands in for measuring when there is no text engine, at half the font size per byte. 30 bytes
// at size 20 are 300 wide; in a box 200 wide that makes ceil(1.5) = 2 lines, so 200 by 40.
Size estimate(std::string_view text, const LabelStyle& style) {
    const float width = static_cast<float>(text.size()) * style.size / 2;
    if (style.box.width <= 0) {
        return {width, style.size};
    }
    return {std::min(width, style.box.width), std::ceil(width / style.box.width) * style.size};
}

}  // namespace

TextNode::TextNode() {
    setAnchor(anchor::kCentre);
}

Label::Label() = default;

Label::Label(std::string_view text, const LabelStyle& style) {
    // Set directly, since setStyle lays the label out and once is enough.
    m_text = text;
    setStyle(style);
}

void Label::setString(std::string_view text) {
    if (text != m_text) {
        m_text = std::string(text);
        layOut();
    }
}

void Label::setStyle(const LabelStyle& style) {
    m_style = style;
    setColour(style.colour);
    layOut();
}

void Label::setFontSize(float size) {
    m_style.size = size;
    layOut();
}

void Label::setBox(Size box) {
    m_style.box = box;
    layOut();
}

void Label::layOut() {
    TextEngine* engine = platform().text.get();
    m_textSize = m_text.empty() ? Size() : engine ? engine->measure(m_text, m_style) : estimate(m_text, m_style);
    // A box side of zero or less means that the label fits its text in that direction.
    setContentSize({m_style.box.width > 0 ? m_style.box.width : m_textSize.width,
                    m_style.box.height > 0 ? m_style.box.height : m_textSize.height});
    m_texture = nullptr;
}

void Label::draw(Canvas& canvas) {
    const Size box{m_style.box.width > 0 ? m_style.box.width : m_textSize.width,
                   m_style.box.height > 0 ? m_style.box.height : m_textSize.height};
    // Text taller than its box is cut down to the box's height.
    const Size inked{box.width, std::min(box.height, m_textSize.height)};
    const float spare = box.height - inked.height;
    // y grows upwards, so text at the top has the spare room beneath it. With 40 of text in a box
    // of 100, the offset is 60 for top, 30 for centre and 0 for bottom.
    const float below = m_style.vertical == VerticalAlign::Top      ? spare
                        : m_style.vertical == VerticalAlign::Centre ? spare / 2
                                                                    : 0;
    Rect area{{0, below}, inked};
    if (!platform().text || canvas.clip.intersection(canvas.transform.bounds(area)).empty()) {
        return;
    }
    const float scale = canvas.pixelsPerPoint();
    if (!m_texture || m_textureScale != scale) {
        Image image = platform().text->rasterise(m_text, m_style, inked, scale);
        // The image is measured in pixels; dividing by the scale brings it back to points.
        const Size size = Size(image.width, image.height) * (1 / scale);
        m_texture = std::make_shared<Texture>(Texture{.size = size, .image = std::move(image)});
        m_textureScale = scale;
    }
    // The image may differ slightly in size from the area asked for, so it is lined up by its top
    // edge.
    area = {{0, area.top() - m_texture->size.height}, m_texture->size};
    // Unscaled text is moved onto whole pixels, or it would be blurred.
    if (canvas.transform.xAxis == Point(1, 0) && canvas.transform.yAxis == Point(0, 1)) {
        // At scale 2, a pixel position of 10.3 is rounded to 10, which moves the text by -0.3 / 2
        // = -0.15 points.
        const Point pixel = canvas.transform.apply(area.origin) * scale;
        area.origin = area.origin + (Point(std::round(pixel.x), std::round(pixel.y)) - pixel) * (1 / scale);
    }
    canvas.picture(m_texture, {{}, m_texture->size}, area, {getColour(), getOpacity()});
}

Label* label(std::string_view text, const LabelStyle& style) {
    return make<Label>(text, style);
}

void setText(TextNode* node, std::string_view text) {
    if (node) {
        node->setString(text);
    }
}

}  // namespace tavik
