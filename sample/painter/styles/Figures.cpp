#include "painter/Dice.h"
#include "painter/styles/Style.h"

namespace tavik::painter {
namespace {

void glyph(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box().rows(0, layer.caption.empty() ? 1 : 0.88);
    drawGlyph(canvas, layer.glyph, box.inset(box.shortSide() * 0.045));
    drawFootCaption(canvas, layer);
}

void icon(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    const Colour colour = layer.tint(rgb(0x7a5a78));
    // Pale tiles keep more of their light, so that silver reads as metal and not as grey.
    const double shade = colour.r + colour.g + colour.b > 2.2 ? 0.5 : 1;
    canvas.rounded(box, box.shortSide() * 0.1)
        .fill(Paint::down(box, {colour.darker(0.4 * shade), colour.darker(0.8 * shade)}));
    canvas.glow(box, colour.lighter(0.4).faded(0.75));
    canvas.rounded(box.inset(0.75), box.shortSide() * 0.1).stroke(colour.lighter(0.3).faded(0.35), 1.5);
    drawGlyph(canvas, layer.glyph, box.inset(box.shortSide() * 0.12));
    if (layer.glyph.empty()) {
        drawCaption(canvas, layer, box.inset(box.shortSide() * 0.12), {.colour = kGold, .gilded = true});
    } else {
        drawFootCaption(canvas, layer);
    }
}

void figure(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    if (layer.colour) {
        canvas.glow(box, layer.colour->lighter(0.3));
    }
    drawGlyph(canvas, layer.glyph, box.inset(box.shortSide() * 0.07),
              {.outline = std::clamp(box.shortSide() * 0.012, 1.0, 3.5)});
    drawFootCaption(canvas, layer);
}

void building(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    const double plateHeight = layer.caption.empty() ? 0 : std::clamp(box.h * 0.2, 24.0, 36.0);
    const double ground = box.h - std::max(plateHeight * 0.75, box.h * 0.08);
    const double side = std::min(box.w * 0.9, ground - 3);
    canvas.glow(Box::around({box.w / 2, ground - side * 0.05}, std::min(box.w, side * 1.35), side * 0.26),
                kInk.faded(0.7));
    drawGlyph(canvas, layer.glyph, Box::around({box.w / 2, ground - side / 2}, box.w * 0.9, side),
              {.outline = 1.2, .shadow = false});
    if (plateHeight > 0) {
        const double width = std::min(box.w, textWidth(layer.caption, plateHeight * 0.58) + plateHeight * 1.3);
        const Box plate = Box::around({box.w / 2, box.h - plateHeight / 2}, width, plateHeight);
        drawSlab(canvas, plate, plateHeight / 2, layer.tint(kLacquer.darker(0.3)));
        drawCaption(canvas, layer, plate.inset(plateHeight * 0.3, plateHeight * 0.16).moved(0, -1),
                    {.outlined = false});
    }
}

void word(Canvas& canvas, const Layer& layer) {
    drawFace(canvas, layer, canvas.box().inset(1, canvas.box().h * 0.06),
             {.colour = layer.tint(kGold), .gilded = true});
}

void text(Canvas& canvas, const Layer& layer) {
    drawFace(canvas, layer, canvas.box(), {.colour = layer.tint(kCream), .outlined = false});
}

void banner(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    const Colour colour = layer.tint(kRed);
    Dice dice(layer.seed());
    constexpr int kBristles = 46;
    for (int i = 0; i < kBristles; ++i) {
        const double down = 0.16 + 0.68 * i / (kBristles - 1), taper = std::pow(std::abs(down - 0.5) * 2, 2) * 0.2;
        const Point from = box.at(taper + dice.between(0, 0.07), down + 0.05);
        const Point to = box.at(1 - taper - dice.between(0, 0.12), down - 0.05);
        const Colour hair = colour.darker(dice.between(0.22, 0.32) + 0.3 * (down - 0.3));
        canvas.line({from, to})
            .stroke(Paint::along(from, to, {hair.faded(0), hair, hair, hair, hair, hair, hair, hair.faded(0)}),
                    box.h * 0.045);
    }
    drawFace(canvas, layer, box.inset(box.w * 0.11, box.h * 0.17), {.colour = kGold.lighter(0.25), .gilded = true});
}

void stamp(Canvas& canvas, const Layer& layer) {
    constexpr double kTilt = -0.2;
    const Colour colour = layer.tint(kRed);
    const Box whole = canvas.box();
    const double width = std::min(whole.w * 0.86, whole.h * 2);
    const Box box = Box::around({0, 0}, width, std::min(width * 0.48, whole.h * 0.92 + width * kTilt));
    cairo_translate(canvas.context(), whole.w / 2, whole.h / 2);
    cairo_rotate(canvas.context(), kTilt);
    canvas.rounded(box, box.h * 0.18).fill(kCream.faded(0.88)).stroke(colour, box.h * 0.08);
    canvas.rounded(box.inset(box.h * 0.11), box.h * 0.1).stroke(colour, 1);
    drawFace(canvas, layer, box.inset(box.h * 0.17), {.colour = colour.darker(0.1), .outlined = false});
}

}  // namespace

Styles figureStyles() {
    return {{"glyph", {glyph}},        {"icon", {icon}},          {"figure", {figure}}, {"building", {building}},
            {"word", {word, "align"}}, {"text", {text, "align"}}, {"banner", {banner}}, {"stamp", {stamp}}};
}

}  // namespace tavik::painter
