/*
 * Draws the still pictures and lettering: glyphs, icon tiles, a carp, buildings, words, a brushed
 * banner and a stamp. Every function reads its layer, lays out shares of the canvas box and paints
 * from back to front, so the order of the calls decides what covers what. Glyphs, faces and
 * captions go through shared helpers, while the carp is built from outlines here. Only the banner
 * uses chance, seeded by the layer, so that it looks the same each time it is drawn.
 */
#include "painter/Dice.h"
#include "painter/styles/Style.h"

namespace tavik::painter {
namespace {

void glyph(Canvas& canvas, const Layer& layer) {
    // Leaves the lowest 12% to the foot caption, but only if there is one.
    const Box box = canvas.box().rows(0, layer.caption.empty() ? 1 : 0.88);
    drawGlyph(canvas, layer.glyph, box.inset(box.shortSide() * 0.045));
    drawFootCaption(canvas, layer);
}

void icon(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    const Colour colour = layer.tint(rgb(0x7a5a78));
    // Pale tiles keep more of their light, so that silver reads as metal and not as grey.
    const double shade = colour.r + colour.g + colour.b > 2.2 ? 0.5 : 1;
    // A tile whose channels add up to more than 2.2 is darkened by 0.2 at the top and 0.4 at the
    // bottom, any other by 0.4 and 0.8.
    canvas.rounded(box, box.shortSide() * 0.1)
        .fill(Paint::down(box, {colour.darker(0.4 * shade), colour.darker(0.8 * shade)}));
    canvas.glow(box, colour.lighter(0.4).faded(0.75));
    canvas.rounded(box.inset(0.75), box.shortSide() * 0.1).stroke(colour.lighter(0.3).faded(0.35), 1.5);
    drawGlyph(canvas, layer.glyph, box.inset(box.shortSide() * 0.12));
    // Without a glyph the caption takes the middle of the tile in gilded letters; with one it
    // moves to the foot.
    if (layer.glyph.empty()) {
        drawCaption(canvas, layer, box.inset(box.shortSide() * 0.12), {.colour = kGold, .gilded = true});
    } else {
        drawFootCaption(canvas, layer);
    }
}

void figure(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    // Has no default colour: a layer without one gets no glow at all.
    if (layer.colour) {
        canvas.glow(box, layer.colour->lighter(0.3));
    }
    drawGlyph(canvas, layer.glyph, box.inset(box.shortSide() * 0.07),
              {.outline = std::clamp(box.shortSide() * 0.012, 1.0, 3.5)});
    drawFootCaption(canvas, layer);
}

/// A carp facing left, its body in the colour (gold by default): scales, fins, a pale belly and the barbels of its
/// kind.
void carp(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    const Colour body = layer.tint(kGold);
    const Colour fin = body.mix(kOrange, 0.55).mix(kRed, 0.25);
    const Colour edge = kInk.faded(0.8);
    const double outline = std::clamp(box.shortSide() * 0.014, 1.0, 3.0);
    const auto at = [&](double across, double down) { return box.at(across, down); };
    // Along the body, from the nose (0) to the root of the tail (1): its middle and half its height.
    const auto middle = [](double t) { return 0.5 - 0.035 * std::sin(std::numbers::pi * t); };
    // The nose is blunt, about 0.13 at t = 0, since the sine starts at 0.1 of its arch. The body
    // is about 0.2 at t = 0.4 and narrows to 0.05 at the tail, where only the last term is left.
    // The min stops the sine at pi; beyond it pow would get a negative base and return NaN.
    const auto half = [](double t) {
        return 0.23 * std::pow(std::sin(std::numbers::pi * std::min(1.0, 0.1 + t * 1.0)), 0.5) * (1 - 0.55 * t) +
               0.05 * t;
    };
    // The body ends at 0.81 of the width, while the tail fin starts at 0.78, so the two overlap
    // without a gap.
    const auto along = [](double t) { return 0.09 + 0.72 * t; };
    // The stroke is twice the outline because the fill then covers its inner half. The gradient is
    // centred on the first point, so the choice of that point affects the shading.
    const auto finShape = [&](std::vector<std::pair<double, double>> shares) {
        std::vector<Point> points;
        for (const auto& [across, down] : shares) {
            points.push_back(at(across, down));
        }
        canvas.polygon(points)
            .stroke(edge, outline * 2)
            .fill(Paint::down(Box::around(points.front(), box.w * 0.2, box.h * 0.3), {fin.lighter(0.25), fin}));
    };
    // Tail, back and rear belly fins come before the body, which hides their roots. The side fin
    // at the end is drawn over it.
    finShape({{0.78, 0.43},
              {0.88, 0.3},
              {0.99, 0.16},
              {0.95, 0.38},
              {0.9, 0.51},
              {0.95, 0.64},
              {0.99, 0.86},
              {0.88, 0.72},
              {0.78, 0.6}});
    for (const double down : {0.26, 0.38, 0.64, 0.76}) {
        canvas.line({at(0.82, 0.51), at(0.95, down)}).stroke(fin.darker(0.35).faded(0.6), outline * 0.7);
    }
    finShape({{0.26, 0.32}, {0.34, 0.15}, {0.48, 0.11}, {0.6, 0.18}, {0.7, 0.36}});
    finShape({{0.54, 0.68}, {0.58, 0.8}, {0.65, 0.78}, {0.66, 0.64}});

    std::vector<Point> outlinePoints;
    constexpr int kSteps = 32;
    // The upper edge runs from nose to tail and the lower edge back again, which makes one closed
    // ring of 66 points.
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        outlinePoints.push_back(at(along(t), middle(t) - half(t)));
    }
    for (int i = kSteps; i >= 0; --i) {
        const double t = static_cast<double>(i) / kSteps;
        outlinePoints.push_back(at(along(t), middle(t) + half(t)));
    }
    const Box torso{box.x, box.y + box.h * 0.28, box.w, box.h * 0.44};
    canvas.polygon(outlinePoints)
        .stroke(edge, outline * 2)
        .fill(Paint::down(torso, {body.lighter(0.35), body, body.mix(kOrange, 0.5).darker(0.1)}));
    // Confines the belly and the scales to the body, as both reach past its outline. The clip has
    // to be lifted before the barbels, which stick out of it.
    canvas.polygon(outlinePoints).clip();
    canvas.ellipse(Box::around(at(0.42, 0.7), box.w * 0.62, box.h * 0.2)).fill(kCream.faded(0.75));
    // Rows of scales, each a half ring open towards the tail.
    const double scale = box.w * 0.045;
    for (int column = 0; column < 11; ++column) {
        for (int row = -3; row <= 3; ++row) {
            const double across = 0.3 + column * 0.05;
            // Odd columns sit 0.03 lower, half the row distance of 0.06, so the scales interlock.
            // Columns start at 0.3 and leave the head bare.
            const Point centre{at(across, 0).x, at(0, 0.5 + row * 0.06 + (column % 2) * 0.03).y};
            canvas.arc(Box::around(centre, scale * 2), -kTurn / 4, kTurn / 4)
                .stroke(body.darker(0.45).faded(0.55), std::max(1.0, outline * 0.6));
        }
    }
    canvas.unclip();
    // The gill, the eye and the barbels.
    canvas.arc(Box::around(at(0.2, 0.5), box.w * 0.16, box.h * 0.3), -kTurn / 5, kTurn / 5)
        .stroke(body.darker(0.5), outline);
    canvas.circle(at(0.19, 0.45), box.shortSide() * 0.04).fill(kWhite).stroke(edge, outline * 0.8);
    // The pupil sits a little left of the white's centre, so the fish looks ahead.
    canvas.circle(at(0.182, 0.45), box.shortSide() * 0.022).fill(kInk);
    // Each barbel is an end and a bend; both start at the same point by the mouth.
    for (const auto& [end, bend] : {std::pair{std::pair{0.03, 0.66}, std::pair{0.06, 0.58}},
                                    std::pair{std::pair{0.12, 0.7}, std::pair{0.11, 0.6}}}) {
        canvas.line({at(0.1, 0.54), at(bend.first, bend.second), at(end.first, end.second)})
            .stroke(edge, outline * 1.6)
            .stroke(fin.lighter(0.2), outline * 0.8);
    }
    finShape({{0.28, 0.6}, {0.3, 0.78}, {0.4, 0.72}, {0.38, 0.6}});
}

void building(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    const double plateHeight = layer.caption.empty() ? 0 : std::clamp(box.h * 0.2, 24.0, 36.0);
    // The building stands a quarter of the plate's height below the plate's top edge, so the plate
    // overlaps its foot. With a box height of 150 the plate is 30 high and starts at 120, and the
    // ground is at 127.5.
    const double ground = box.h - std::max(plateHeight * 0.75, box.h * 0.08);
    // Takes the smaller of 90% of the width and the room above the ground, less 3 units of air at
    // the top.
    const double side = std::min(box.w * 0.9, ground - 3);
    canvas.glow(Box::around({box.w / 2, ground - side * 0.05}, std::min(box.w, side * 1.35), side * 0.26),
                kInk.faded(0.7));
    // Its own shadow is off because the flat glow on the ground, painted before it, already serves
    // as one.
    drawGlyph(canvas, layer.glyph, Box::around({box.w / 2, ground - side / 2}, box.w * 0.9, side),
              {.outline = 1.2, .shadow = false});
    if (plateHeight > 0) {
        // As wide as the text at 0.58 of the plate's height plus room for the round ends, but no
        // wider than the box.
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
        // Bristles run from 0.16 to 0.84 of the height. The taper is 0 in the middle and about
        // 0.09 at the outer ones, which makes them shorter there and rounds the ends of the
        // stroke.
        const double down = 0.16 + 0.68 * i / (kBristles - 1), taper = std::pow(std::abs(down - 0.5) * 2, 2) * 0.2;
        // Starts 0.05 below the bristle's height and ends 0.05 above it, so the whole stroke
        // climbs to the right. The rolls fray both ends.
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
    // A tilted stamp needs more height, about 0.2 of its width, so that much is taken off; kTilt
    // is negative, hence the plus. A canvas of 200 by 100 gives a width of 172 and a height of 92
    // - 34.4 = 57.6.
    const Box box = Box::around({0, 0}, width, std::min(width * 0.48, whole.h * 0.92 + width * kTilt));
    // Moves the origin to the middle before turning, so the stamp, laid out around (0, 0), tilts
    // about its own centre.
    cairo_translate(canvas.context(), whole.w / 2, whole.h / 2);
    cairo_rotate(canvas.context(), kTilt);
    canvas.rounded(box, box.h * 0.18).fill(kCream.faded(0.88)).stroke(colour, box.h * 0.08);
    canvas.rounded(box.inset(box.h * 0.11), box.h * 0.1).stroke(colour, 1);
    drawFace(canvas, layer, box.inset(box.h * 0.17), {.colour = colour.darker(0.1), .outlined = false});
}

}  // namespace

Styles figureStyles() {
    return {{"glyph", {glyph}},        {"icon", {icon}},         {"figure", {figure}},
            {"carp", {carp}},          {"building", {building}}, {"word", {word, "align"}},
            {"text", {text, "align"}}, {"banner", {banner}},     {"stamp", {stamp}}};
}

}  // namespace tavik::painter
