/*
 * Paints panels, papers, frames and other grounds that carry a layer's glyph and caption. A
 * painter typically pulls its box in from the canvas edge to leave room for strokes, sets an
 * outline, fills and strokes it, and ends with drawFace. The outline stays current through fill,
 * clip and stroke, and several steps rely on that; drawing another shape replaces it, so it is
 * then set again. Random numbers are used only for the hills of the backdrop. surfaceStyles ties
 * the painters to their names and options.
 */
#include <array>

#include "painter/Dice.h"
#include "painter/styles/Style.h"

namespace tavik::painter {
namespace {

constexpr Lettering kOnLacquer{.size = 28};
constexpr Lettering kOnPaper{.colour = rgb(0x4a2c18), .size = 26, .outlined = false};
constexpr Colour kPlum = rgb(0x1f1522);

/// Small enough to lie inside the corner piece of a nine-slice.
double cornerRadius(const Canvas& canvas, const Layer& layer, double largest) {
    // With a `largest` of 16, a canvas 40 high gets 9.6 and one of 100 gets the full 16. A
    // `radius` on the layer replaces the result and is not capped.
    return layer.number("radius", std::min(largest, canvas.box().shortSide() * 0.24));
}

Box faceOf(Box box) {
    return box.inset(box.shortSide() * 0.16);
}

/// A squared spiral in each corner.
void drawFrets(Canvas& canvas, Box box, Colour colour) {
    const double unit = std::clamp(box.shortSide() / 70, 2.0, 5.0);
    for (const Point side : {Point{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        const Point corner = box.at(side.x, side.y);
        // The sign flips on the far sides, so one list of points winds inwards from all four
        // corners. Swapping x and y gives the mirrored arm: at a unit of 4 the two run 36 pixels
        // along the edges.
        const Point step{unit * (1 - 2 * side.x), unit * (1 - 2 * side.y)};
        std::vector<Point> fret, mirrored;
        for (const Point p : {Point{9, 0}, {3, 0}, {3, 2}, {0, 2}, {0, 0}, {2, 0}, {2, 2}}) {
            fret.push_back({corner.x + p.x * step.x, corner.y + p.y * step.y});
            mirrored.push_back({corner.x + p.y * step.x, corner.y + p.x * step.y});
        }
        canvas.line(fret).stroke(colour, 1.5).line(mirrored).stroke(colour, 1.5);
    }
}

/// Rows of overlapping arcs, as on lacquered boxes.
void drawCloudPattern(Canvas& canvas, Colour colour) {
    constexpr double kPitch = 72;
    // Rows lie half a pitch apart and odd ones start 36 further right, which makes the arcs
    // overlap like scales. Both loops go one pitch too far so that arcs centred outside still
    // reach in. The pattern spans the whole canvas, so a caller with a smaller shape has to clip.
    for (int row = 0; row * kPitch / 2 < canvas.box().h + kPitch; ++row) {
        for (double x = row % 2 * kPitch / 2; x < canvas.box().w + kPitch; x += kPitch) {
            for (const double size : {1.0, 0.72, 0.44}) {
                canvas.arc(Box::around({x, row * kPitch / 2}, kPitch * size), kTurn / 2, kTurn).stroke(colour, 1.5);
            }
        }
    }
}

void panel(Canvas& canvas, const Layer& layer) {
    const Colour colour = layer.tint(kLacquer), rim = layer.colourOf("rim", kRim);
    const double width = std::clamp(canvas.box().shortSide() / 90, 1.6, 3.5);
    const double radius = cornerRadius(canvas, layer, 16);
    // The ink stroke below is width + 2 wide and centred on this box, so its outer half just
    // touches the canvas edge.
    const Box box = canvas.box().inset(width / 2 + 1);
    // A light tint, with channels adding up to more than 2, takes only a little plum at the foot,
    // a darker one much more. Fading the plum to the tint's own alpha keeps a translucent panel
    // translucent.
    const double depth = colour.r + colour.g + colour.b > 2 ? 0.15 : 0.72;
    canvas.rounded(box, radius).fill(Paint::down(box, {colour, colour.mix(kPlum.faded(colour.a), depth)}));
    if (layer.has("ornate")) {
        canvas.clip();
        drawCloudPattern(canvas, rim.faded(0.025));
        canvas.unclip();
        drawFrets(canvas, box.inset(width + 8), rim.faded(0.85));
    }
    if (box.shortSide() > 140) {
        canvas.rounded(box.inset(width + 3), radius - width - 2).stroke(rim.faded(0.22), 1);
    }
    canvas.rounded(box, radius).stroke(kInk.faded(0.8), width + 2).stroke(metal(box, rim), width);
    drawFace(canvas, layer, faceOf(box), kOnLacquer);
}

void drawPaper(Canvas& canvas, Box box, double radius, Colour colour) {
    canvas.rounded(box, radius).fill(Paint::down(box, {colour.lighter(0.35), colour, colour.mix(kBrown, 0.08)})).clip();
    // The clip hides the outer half of these strokes, and they overlap: the very edge gets all
    // five coats, and the browning thins out inwards. The cap of 130 limits the widest to 19.5
    // visible pixels on large sheets. The closing stroke comes after unclip so that its full width
    // shows.
    for (const double share : {0.3, 0.22, 0.15, 0.09, 0.04}) {
        canvas.stroke(rgb(0xa8702c).faded(0.05), std::min(box.shortSide(), 130.0) * share);
    }
    canvas.unclip();
    canvas.stroke(rgb(0x8a5a2c), 2);
}

void parchment(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box().inset(1.5);
    const double radius = cornerRadius(canvas, layer, 12);
    drawPaper(canvas, box, radius, layer.tint(kPaper));
    if (box.shortSide() > 140) {
        canvas.rounded(box.inset(6), radius - 5).stroke(kBrown.faded(0.3), 1);
    }
    drawFace(canvas, layer, faceOf(box), kOnPaper);
}

void scroll(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    const double width = std::clamp(box.shortSide() * 0.12, 5.0, 26.0);
    // The paper's sides end at the middle of the rollers, which are painted over them, and its top
    // and bottom are pulled in further so that the rollers stick out.
    drawPaper(canvas, box.inset(width / 2, width * 0.7), 0, layer.tint(kPaper));
    for (const double x : {1.0, box.w - width - 1}) {
        const Box roller{x, 1, width, box.h - 2};
        // The thin rod goes first at full height; the red tube then covers all but half a width at
        // either end, which is left as the knobs.
        canvas.rounded(roller.inset(width * 0.18, 0), width / 3)
            .stroke(kInk, 1.5)
            .fill(Paint::across(roller, {kRim.darker(0.4), kRim.lighter(0.5), kRim.darker(0.4)}));
        canvas.rounded(roller.inset(0, width * 0.5), 3)
            .stroke(kInk, 1.5)
            .fill(Paint::across(roller, {kRed.darker(0.6), kRed, kRed.darker(0.3), kRed.darker(0.7)}));
    }
    drawFace(canvas, layer, faceOf(box.inset(width, width / 2)), kOnPaper);
}

void inset(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box().inset(1);
    canvas.rounded(box, cornerRadius(canvas, layer, 10)).fill(layer.tint(rgb(0x140c16)).faded(0.62)).clip();
    canvas.stroke(kBlack.faded(0.12), 7).stroke(kBlack.faded(0.15), 4).unclip();
    canvas.stroke(layer.colourOf("rim", kRim.faded(0.45)), 1.4);
    drawFace(canvas, layer, faceOf(box), kOnLacquer);
}

void plaque(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    drawSlab(canvas, box, box.shortSide() / 2, layer.tint(kRed));
    drawFace(canvas, layer, box.inset(box.shortSide() * 0.36, box.h * 0.18).moved(0, -1), {.size = 34});
}

void ribbon(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box().inset(1.5);
    const Colour colour = layer.tint(kRed);
    const double tail = std::min(0.2, box.h * 0.7 / box.w);
    for (const double side : {0.0, 1.0}) {
        // Taking the absolute value mirrors the tail: for a box of 300 by 60 `tail` is 0.14, so
        // 1.3 inwards lands at 0.182 on the left and 0.818 on the right. The band starts at 0.75
        // of a tail and hides the inner ends.
        const auto at = [&](double inwards, double down) { return box.at(std::abs(side - inwards * tail), down); };
        canvas.polygon({at(0, 0.22), at(1.3, 0.22), at(1.3, 1), at(0, 1), at(0.4, 0.61)})
            .fill(colour.darker(0.42))
            .stroke(kRim.darker(0.2), 1.5);
    }
    const Box band = box.inset(box.w * tail * 0.75, 0).rows(0, 0.86);
    drawSlab(canvas, band, 4, colour);
    drawFace(canvas, layer, band.inset(band.h * 0.25, band.h * 0.16).moved(0, -1), {.size = 36});
}

void bubble(Canvas& canvas, const Layer& layer) {
    const std::string tail = layer.word("tail", "down");
    const double reach = std::min(18.0, canvas.box().shortSide() * 0.18);
    Box box = canvas.box().inset(2);
    std::vector<Point> point;
    if (tail == "down") {
        box.h -= reach;
        const Point root = box.at(0.3, 1);
        point = {{root.x, root.y - 2}, {root.x - reach * 0.2, root.y + reach}, {root.x + reach * 1.2, root.y - 2}};
    } else if (tail == "left" || tail == "right") {
        const double out = tail == "left" ? -1 : 1;
        // Shrinking by half the reach on both sides and then moving away from the tail frees the
        // full reach on its side and none on the other. A word other than the three directions
        // leaves `point` empty and the box whole.
        box = box.inset(reach / 2, 0).moved(-out * reach / 2, 0);
        const Point root = box.at((out + 1) / 2, 0.55);
        point = {{root.x - 2 * out, root.y - reach * 0.6},
                 {root.x + reach * out, root.y + reach * 0.5},
                 {root.x - 2 * out, root.y + reach * 0.5}};
    }
    const Colour colour = layer.tint(kCream);
    const Paint paper = Paint::down(box, {colour.lighter(0.4), colour.mix(kRim, 0.18)});
    // The order joins the two shapes: the tail is outlined, the body covers its root, and the
    // second fill of the tail wipes the body's outline where they meet. Both use one paint, so the
    // shading runs through.
    canvas.polygon(point).stroke(kBrown, 4);
    canvas.rounded(box, cornerRadius(canvas, layer, 18)).stroke(kBrown, 4).fill(paper);
    canvas.polygon(point).fill(paper);
    drawFace(canvas, layer, faceOf(box), kOnPaper);
}

/// Ranges of hills in gold outline and a low moon, as painted on a lacquer screen.
void drawScreenPainting(Canvas& canvas, Colour wall, Dice& dice) {
    const Box box = canvas.box();
    canvas.glow(Box::around(box.at(0.74, 0.2), box.h * 0.5), kRim.faded(0.06));
    canvas.circle(box.at(0.74, 0.2), box.h * 0.06).fill(kCream.faded(0.07)).stroke(kRim.faded(0.14), 1.5);
    for (const double near : {0.0, 0.5, 1.0}) {
        std::array<double, 4> shifts{};
        std::ranges::generate(shifts, [&dice] { return dice.between(0, kTurn); });
        const double level = box.h * (0.56 + 0.16 * near), height = box.h * (0.13 - 0.05 * near);
        const double length = box.w * (0.9 - 0.3 * near);
        std::vector<Point> crest;
        for (double x = -3; x < box.w + 6; x += 3) {
            const double t = x / length * kTurn;
            const double wave = 0.4 * std::sin(t + shifts[0]) +
                                0.45 * (1 - 2 * std::hypot(std::sin(t * 1.7 + shifts[1]), 0.12)) +
                                0.12 * std::sin(t * 4.3 + shifts[2]) + 0.04 * std::sin(t * 9.1 + shifts[3]);
            crest.push_back({x, level - wave * height});
        }
        // The crest is kept apart from the closed shape, so the gold line follows only the
        // hilltops and not the sides and foot.
        std::vector<Point> outline = crest;
        outline.insert(outline.end(), {{box.w + 3, box.h}, {-3, box.h}});
        const Colour colour = wall.lighter(0.07 - 0.05 * near).mix(kPlum, 0.25 * near);
        canvas.polygon(outline).fill(
            Paint::down({0, level - height, 1, box.h - level + height}, {colour, colour.mix(kPlum, 0.5)}));
        canvas.line(crest).stroke(kRim.faded(0.16 - 0.04 * near), 1.5);
        // This mist is laid after its range and before the next, so the nearer hills cover it.
        canvas.glow(Box::around({box.w * dice.between(0.2, 0.8), level + height * 0.2}, box.w * 0.5, height * 0.5),
                    kCream.faded(0.035));
    }
}

void backdrop(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    const Colour colour = layer.colour ? layer.colour->darker(0.5) : rgb(0x44263a);
    canvas.rectangle(box).fill(Paint::down(box, {colour, colour.mix(kPlum, 0.8)}));
    if (layer.has("hills")) {
        Dice dice(layer.seed());
        drawScreenPainting(canvas, colour.mix(kPlum, 0.4), dice);
    }
    drawCloudPattern(canvas, kRim.faded(0.04));
    canvas.rectangle(box).fill(
        Paint::outwards(box.inset(-box.w * 0.22, -box.h * 0.22), {kRim.faded(0.06), kInk.faded(0), kInk.faded(0.6)}));
    drawFace(canvas, layer, faceOf(box), kOnLacquer);
}

void fill(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    // Without `to` both ends are the same colour, which makes the fill flat.
    const Colour from = layer.tint(kBlack), to = layer.colourOf("to", from);
    canvas.rounded(box, layer.number("radius", 0))
        .fill(layer.has("across") ? Paint::across(box, {from, to}) : Paint::down(box, {from, to}));
    drawFace(canvas, layer, faceOf(box), kOnLacquer);
}

void strip(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    canvas.rectangle(box).fill(layer.tint(kInk).faded(0.8));
    // The negative inset pushes the upright sides off the canvas, so only the top and bottom lines
    // show; 0.75 is half their width and keeps them whole.
    canvas.rectangle(box.inset(-4, 0.75)).stroke(kRim.faded(0.8), 1.5);
    // Has to come before drawFace, so that the fade at both ends acts on the strip and its lines
    // but not on the lettering.
    canvas.keep(Paint::across(box, {kBlack.faded(0), kBlack, kBlack, kBlack, kBlack, kBlack, kBlack.faded(0)}));
    drawFace(canvas, layer, box.inset(box.w * 0.1, box.h * 0.14), kOnLacquer);
}

void divider(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    const Colour colour = layer.tint(kRim);
    const bool upright = box.h > box.w;
    const double width = std::min(2.0, box.shortSide());
    canvas.rectangle(Box::around(box.centre(), upright ? width : box.w, upright ? box.h : width))
        .fill(Paint::along({0, 0}, upright ? box.at(0, 1) : box.at(1, 0),
                           {colour.faded(0), colour, colour, colour, colour.faded(0)}));
}

void frame(Canvas& canvas, const Layer& layer) {
    const Colour colour = layer.tint(kRim);
    const double width = std::clamp(canvas.box().shortSide() * 0.04, 2.0, 5.0);
    const Box box = canvas.box().inset(std::min(canvas.box().shortSide() * 0.06, 7.0) + 1);
    // Sets the path for the strokes as well as the fill, so it is needed with `hollow` too.
    canvas.rounded(box, cornerRadius(canvas, layer, 12));
    if (!layer.has("hollow")) {
        canvas.fill(Paint::down(box, {rgb(0x3c2a3c).mix(colour, 0.12), kPlum}));
    }
    // From wide to narrow, so that each stroke shows beside the next. From a short side of 125
    // upwards the width is 5 and the first stroke 16, whose outer half just fits the inset of 8.
    canvas.stroke(colour.faded(0.12), width * 3.2)
        .stroke(kInk.faded(0.85), width + 2.4)
        .stroke(metal(box, colour), width);
    drawFace(canvas, layer, faceOf(box), kOnLacquer);
}

// Expects the card's outline to be the current path: the opening fill and the clip both use it.
// The rays reach out to the box's full height and are cut off by that clip, which is lifted again
// before returning.
void drawCardBackdrop(Canvas& canvas, Box box, Colour colour) {
    canvas.fill(Paint::down(box, {colour.darker(0.08), colour.darker(0.45), colour.mix(kPlum, 0.93)})).clip();
    const Point light = box.at(0.5, 0.33);
    canvas.star(light, 14, box.h, box.w * 0.1)
        .fill(Paint::outwards(Box::around(light, box.w * 1.4), {kWhite.faded(0.2), kWhite.faded(0)}));
    canvas.glow(Box::around(light, box.w * 1.15), colour.lighter(0.75).faded(0.7));
    canvas.rectangle(box.rows(0.7, 1)).fill(Paint::down(box.rows(0.7, 0.8), {kPlum.faded(0), kPlum.faded(0.8)}));
    canvas.unclip();
}

void card(Canvas& canvas, const Layer& layer) {
    const Colour colour = layer.tint(kSilver);
    const double width = std::max(2.5, canvas.box().shortSide() * 0.03);
    // Leaves room for half of the ink stroke, width + 3. At a short side of 200 the width is 6,
    // the stroke 9 and the inset 4.5.
    const Box box = canvas.box().inset(width / 2 + 1.5);
    canvas.rounded(box, width * 2.2);
    if (!layer.has("hollow")) {
        drawCardBackdrop(canvas, box, colour);
    }
    canvas.rounded(box.inset(width * 1.2), width * 1.3).stroke(colour.lighter(0.6).faded(0.4), width * 0.16);
    canvas.rounded(box, width * 2.2).stroke(kInk, width + 3).stroke(metal(box, colour), width);
    drawGlyph(canvas, layer.glyph, box.rows(0.1, 0.68).inset(box.w * 0.12, 0), {.outline = width * 0.25});
    const int stars = static_cast<int>(layer.number("stars", 0));
    // Stars sit at 0.9 of the height, so with them the caption moves up and gets a lower box.
    drawCaption(canvas, layer, (stars > 0 ? box.rows(0.71, 0.84) : box.rows(0.78, 0.92)).inset(width * 1.6, 0));
    for (int i = 0; i < stars; ++i) {
        // Dividing by 2.0 keeps the half step that centres an even number: two stars stand at 0.43
        // and 0.57, three at 0.36, 0.5 and 0.64.
        drawStar(canvas, box.at(0.5 + (i - (stars - 1) / 2.0) * 0.14, 0.9), box.w * 0.062, kGold);
    }
}

}  // namespace

Styles surfaceStyles() {
    // A style listed without a second string takes the empty `options` default and so knows only
    // the common keys.
    return {{"panel", {panel, "ornate radius rim"}},
            {"parchment", {parchment, "radius"}},
            {"scroll", {scroll}},
            {"inset", {inset, "radius rim"}},
            {"plaque", {plaque}},
            {"ribbon", {ribbon}},
            {"bubble", {bubble, "tail radius"}},
            {"backdrop", {backdrop, "hills"}},
            {"fill", {fill, "to across radius"}},
            {"blank", {[](Canvas&, const Layer&) {}}},
            {"strip", {strip}},
            {"divider", {divider}},
            {"frame", {frame, "hollow radius"}},
            {"card", {card, "hollow stars"}}};
}

}  // namespace tavik::painter
