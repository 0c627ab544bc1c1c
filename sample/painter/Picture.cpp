/*
 * Paints a picture from its layers, in order, each over those before it. Every layer is first
 * drawn by its style on an image of its own, where it can be darkened or greyed without touching
 * the rest, and is then placed, turned and blended on the picture. Sizes and positions may be
 * percentages of the picture, and heights are counted from the bottom.
 */
#include "painter/Picture.h"

#include <fmt/format.h>

#include "painter/styles/Style.h"

namespace tavik::painter {
namespace {

// Ends in a blank because the options of the style are appended directly.
const std::string kCommonOptions = "pressed disabled flip alpha rotate ink pt seed at size frames first ";

const Style& findStyle(const std::string& name) {
    // Built at the first call, once even if several threads arrive together. If two groups share a
    // name, the earlier group keeps it.
    static const Styles kStyles = [] {
        Styles all;
        for (Styles group :
             {surfaceStyles(), controlStyles(), figureStyles(), sceneStyles(), architectureStyles(), effectStyles()}) {
            all.merge(group);
        }
        return all;
    }();
    const auto style = kStyles.find(name);
    if (style == kStyles.end()) {
        throw ContentError(fmt::format("there is no style '{}'", name));
    }
    return style->second;
}

/// Two lengths, each in pixels or as a percentage of the whole.
Point parsePair(const std::string& text, char separator, Box whole) {
    const auto parts = split(text, separator);
    if (parts.size() != 2) {
        throw ContentError(fmt::format("expected two numbers like 80{}60, not '{}'", separator, text));
    }
    // With a whole of 300, 50% gives 150, while a plain 50 stays 50.
    const auto length = [](std::string_view part, double full) {
        return part.ends_with('%') ? toNumber(part.substr(0, part.size() - 1)) * full / 100 : toNumber(part);
    };
    return {length(parts[0], whole.w), length(parts[1], whole.h)};
}

Image blankImage(const std::string& size, Box whole) {
    const Point sides = parsePair(size, 'x', whole);
    return {static_cast<int>(std::lround(sides.x)), static_cast<int>(std::lround(sides.y))};
}

Image paintLayer(const Layer& layer, Box whole) {
    const Style& style = findStyle(layer.style);
    layer.allowOnly(kCommonOptions + style.options);
    Image image = blankImage(layer.word("size", "100%x100%"), whole);
    Canvas canvas(image);
    style.draw(canvas, layer);
    if (layer.has("pressed")) {
        image.tone(1, 0.74);
    }
    // Both options may apply, which leaves the brightness at 0.74 times 0.85, about 0.63, without
    // colour.
    if (layer.has("disabled")) {
        image.tone(0, 0.85);
    }
    return image;
}

void compose(Canvas& canvas, const Layer& layer) {
    const Image image = paintLayer(layer, canvas.box());
    const Point at = parsePair(layer.word("at", "50%,50%"), ',', canvas.box());
    // The origin moves to the centre of the layer, so that turning and flipping leave it in place.
    // In a picture 100 high, a layer 11 high at 20 has its top at 74.5, rounded to 75, and its
    // centre at 80.5.
    const Point half{image.width() / 2.0, image.height() / 2.0};
    cairo_t* cr = canvas.context();
    cairo_save(cr);
    // The corner lands on a whole pixel, or the layer would blur.
    cairo_translate(cr, std::round(at.x - half.x) + half.x, std::round(canvas.box().h - at.y - half.y) + half.y);
    cairo_rotate(cr, layer.number("rotate", 0) * kTurn / 360);
    // Set after the rotation and so applied to the image before it: a flipped layer still turns in
    // the usual direction.
    cairo_scale(cr, layer.has("flip") ? -1 : 1, 1);
    canvas.draw(image, {-half.x, -half.y}, layer.number("alpha", 1));
    cairo_restore(cr);
}

}  // namespace

Image paintPicture(const Entry& entry) {
    try {
        Image image = blankImage(entry.size, {});
        Canvas canvas(image);
        // JPEG has no transparency, so the picture needs an opaque ground.
        if (entry.path.ends_with(".jpg")) {
            canvas.rectangle(canvas.box()).fill(kInk);
        }
        for (const Layer& layer : entry.layers) {
            compose(canvas, layer);
        }
        return image;
    } catch (const ContentError& error) {
        // Names this entry itself, since the job of an atlas knows only the place of its last
        // frame.
        throw PlacedError(entry.place, error.what());
    }
}

}  // namespace tavik::painter
