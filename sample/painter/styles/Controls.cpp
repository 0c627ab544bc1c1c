/*
 * Paints the controls of an interface, such as buttons, tabs, arrows and bars, with one function
 * per style that takes a canvas and a layer. Sizes are shares of the canvas box, mostly clamped,
 * so a control scales with its frame. Painting runs from back to front: the body first, then the
 * glyph, mark or caption over it. Nothing is kept between calls; colour, caption and flags come
 * from the layer each time. The table at the end ties a style name to its function and to the
 * options that function reads.
 */
#include "painter/styles/Style.h"

namespace tavik::painter {
namespace {

Box largestSquare(Box box) {
    return Box::around(box.centre(), box.shortSide());
}

// Shared by button and tab. The default radius grows with the short side up to 15, so a short side
// of 40 gives 10.8. The face size is 42% of the height but at least 24: a height of 50 gives 24,
// one of 100 gives 42.
void drawKey(Canvas& canvas, const Layer& layer, Box box, Colour colour) {
    drawSlab(canvas, box, layer.number("radius", std::min(15.0, box.shortSide() * 0.27)), colour);
    drawFace(canvas, layer, box.inset(box.shortSide() * 0.17).moved(0, -1), {.size = std::max(24.0, box.h * 0.42)});
}

// Only red and green are compared with kGreen; blue plays no part in the choice of jade. The
// margin above and below starts beyond a height of 50: 60 gives 2.5, and from 70 on it stays at 5.
void button(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    // Leaf green marks a quality; on a button it deepens to jade.
    const bool isGreen = !layer.colour || (layer.colour->r == kGreen.r && layer.colour->g == kGreen.g);
    // The margin of a tall button is touch area only.
    drawKey(canvas, layer, box.inset(1, std::clamp((box.h - 50) * 0.25, 0.0, 5.0)), isGreen ? kJade : *layer.colour);
}

void tab(Canvas& canvas, const Layer& layer) {
    // Captions in every quality colour, magenta too, must read on every tab: the others a deep brown, the chosen one
    // a deep wine red, lit at the rim.
    if (!layer.has("selected")) {
        drawKey(canvas, layer, canvas.box(), layer.tint(kBrown.darker(0.3)));
        return;
    }
    const Box box = canvas.box();
    drawKey(canvas, layer, box, layer.tint(rgb(0x5c0f1e)));
    const double rim = std::clamp(box.shortSide() * 0.045, 1.0, 2.6);
    const Box face = Box{box.x + 1, box.y + 1, box.w - 2, box.h - 2 - rim}.inset(rim + 1.2);
    // Repeats the default radius of drawKey, less what the face is inset, so that the lit line
    // runs parallel to the corner of the key. A short side of 40 gives 10.8 - 1.8 - 1.2 = 7.8.
    // Change both defaults together.
    const double radius = layer.number("radius", std::min(15.0, box.shortSide() * 0.27)) - rim - 1.2;
    canvas.rounded(face, radius).stroke(kRed.lighter(0.2).faded(0.85), 1.6);
}

void roundButton(Canvas& canvas, const Layer& layer) {
    // Only a glyph and a caption together shrink the disc to the upper 88%, which frees the foot
    // for the caption. Otherwise the caption is set on the disc itself.
    const bool both = !layer.caption.empty() && !layer.glyph.empty();
    const Box disc = largestSquare(canvas.box().rows(0, both ? 0.88 : 1));
    drawSlab(canvas, disc, disc.w / 2, layer.tint(rgb(0x6e3834)));
    drawGlyph(canvas, layer.glyph, disc.inset(disc.w * 0.2).moved(0, -1.5));
    if (both) {
        drawFootCaption(canvas, layer);
    } else {
        drawCaption(canvas, layer, disc.inset(disc.w * 0.12, disc.h * 0.2).moved(0, -1));
    }
}

void closeButton(Canvas& canvas, const Layer& layer) {
    const Box disc = largestSquare(canvas.box()).inset(canvas.box().shortSide() * 0.05);
    drawSlab(canvas, disc, disc.w / 2, layer.tint(kRed));
    const Box cross = disc.inset(disc.w * 0.34).moved(0, -1);
    for (const auto& [colour, width] : {std::pair{kInk.faded(0.7), 0.15}, {kCream, 0.095}}) {
        // One path draws both diagonals: it returns to the centre after the first, so no stray
        // line joins the ends. The wide dark pass comes first and shows as an edge around the
        // cream one.
        canvas.line({cross.at(0, 0), cross.at(1, 1), cross.centre(), cross.at(1, 0), cross.at(0, 1)})
            .stroke(colour, disc.w * width);
    }
}

void arrow(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box().inset(2 + canvas.box().shortSide() * 0.05);
    const bool upright = layer.has("up") || layer.has("down"), backwards = layer.has("up") || layer.has("left");
    std::vector<Point> outline;
    // The outline points right, in shares of the box. Backwards mirrors it and upright swaps the
    // axes, so the tip (1, 0.5) lands on (0, 0.5) for left and on (0.5, 0) for up.
    for (const Point p : {Point{0, 0.3}, {0.42, 0.3}, {0.42, 0}, {1, 0.5}, {0.42, 1}, {0.42, 0.7}, {0, 0.7}}) {
        const double along = backwards ? 1 - p.x : p.x;
        outline.push_back(upright ? box.at(p.y, along) : box.at(along, p.y));
    }
    const Colour colour = layer.tint(kGold);
    canvas.polygon(outline)
        .stroke(colour.darker(0.8), 3 + box.shortSide() * 0.05)
        .fill(metal(box, colour))
        .stroke(colour.lighter(0.6), 1);
    drawCaption(canvas, layer, box.rows(0.3, 0.7));
}

void check(Canvas& canvas, const Layer& layer) {
    const Box box = largestSquare(canvas.box()).inset(canvas.box().shortSide() * 0.12);
    canvas.rounded(box, box.w * 0.2).fill(kInk.faded(0.85)).stroke(kInk, 4).stroke(metal(box), 2.2);
    if (layer.has("selected")) {
        canvas.line({box.at(0.22, 0.52), box.at(0.44, 0.75), box.at(0.88, 0.16)})
            .stroke(kInk, box.w * 0.25)
            .stroke(layer.tint(kGreen).lighter(0.25), box.w * 0.16);
    }
}

void bar(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    const Colour colour = layer.tint(kGreen);
    canvas.rounded(box, layer.number("radius", box.shortSide() / 2))
        .fill(Paint::down(
            box, {colour.lighter(0.15), colour.lighter(0.4), colour, colour.darker(0.12), colour.darker(0.32)}));
    drawCaption(canvas, layer, box.inset(2));
}

void track(Canvas& canvas, const Layer& layer) {
    // Half of the 1.4 rim stroke lies outside the outline, so an inset of 0.75 keeps it within the
    // canvas.
    const Box box = canvas.box().inset(0.75);
    const Colour colour = layer.tint(rgb(0x2c1c28));
    canvas.rounded(box, layer.number("radius", box.shortSide() / 2))
        .fill(Paint::down(box, {colour.darker(0.7), colour}))
        .stroke(layer.colourOf("rim", kRim.darker(0.25)), 1.4);
    drawCaption(canvas, layer, box.inset(2));
}

void thumb(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    drawSlab(canvas, box, box.shortSide() / 2, layer.tint(kGold));
    const Box gem = Box::around({box.w / 2, box.h / 2 - 1}, box.shortSide() * 0.36);
    canvas.ellipse(gem).fill(metal(gem, kRed)).stroke(kInk.faded(0.6), 1);
}

void badge(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    drawSlab(canvas, box, box.shortSide() / 2, layer.tint(kRed));
    drawFace(canvas, layer, box.inset(box.shortSide() * 0.17).moved(0, -0.6));
}

void star(Canvas& canvas, const Layer& layer) {
    drawStar(canvas, canvas.box().at(0.5, 0.54), canvas.box().shortSide() * 0.46, layer.tint(kGold));
    drawCaption(canvas, layer, canvas.box().rows(0.35, 0.75));
}

}  // namespace

Styles controlStyles() {
    // The string beside a function lists the option names it asks the layer for, also through
    // drawKey. Keep it in step when a function starts to read another one.
    return {{"button", {button, "radius"}},
            {"tab", {tab, "selected radius"}},
            {"round", {roundButton}},
            {"close", {closeButton}},
            {"arrow", {arrow, "left right up down"}},
            {"check", {check, "selected"}},
            {"bar", {bar, "radius"}},
            {"track", {track, "radius rim"}},
            {"thumb", {thumb}},
            {"badge", {badge}},
            {"star", {star}}};
}

}  // namespace tavik::painter
