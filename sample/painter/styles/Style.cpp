/*
 * Holds the drawing pieces that styles share, from metal shading and slabs to captions. Settings
 * on the layer win over the lettering a caller passes in, and drawFace and drawFootCaption both go
 * through drawCaption to get that. The shapes are built up in layers, so the order of calls
 * decides what covers what.
 */
#include "painter/styles/Style.h"

namespace tavik::painter {

Paint metal(Box box, Colour colour) {
    return Paint::down(box, {colour.lighter(0.55), colour, colour.darker(0.22), colour.darker(0.05)});
}

void drawSlab(Canvas& canvas, Box box, double radius, Colour colour) {
    const double rim = std::clamp(box.shortSide() * 0.045, 1.0, 2.6);
    // The height gives up `rim` as well, because the shadow is this body moved down by that much;
    // its foot then ends one pixel above the bottom of the box.
    const Box body{box.x + 1, box.y + 1, box.w - 2, box.h - 2 - rim};
    canvas.rounded(body.moved(0, rim), radius).fill(kBlack.faded(0.35));
    canvas.rounded(body, radius).stroke(kInk.faded(0.8), 1.6).fill(metal(body));
    const Box face = body.inset(rim);
    canvas.rounded(face, radius - rim)
        .fill(Paint::down(face, {colour.lighter(0.14), colour.darker(0.1), colour.darker(0.4)}))
        .clip()
        .stroke(colour.darker(0.7).faded(0.55), 2);
    canvas.glow(Box::around(face.at(0.5, 0), face.w * 1.5, face.h * 1.1), kCream.faded(0.16));
    canvas.unclip();
    canvas.rounded(face.inset(1.6), radius - rim - 1.6)
        .stroke(Paint::down(face, {kWhite.faded(0.4), kWhite.faded(0.03), kWhite.faded(0.08)}), 1);
}

void drawStar(Canvas& canvas, Point centre, double radius, Colour colour) {
    canvas.star(centre, 5, radius, radius * 0.5)
        .stroke(colour.darker(0.75), std::max(1.6, radius * 0.2))
        .fill(Paint::down(Box::around(centre, 2 * radius),
                          {colour.lighter(0.8), colour.lighter(0.1), colour.darker(0.2)}));
}

void drawCaption(Canvas& canvas, const Layer& layer, Box box, Lettering lettering) {
    lettering.colour = layer.colourOf("ink", lettering.colour);
    lettering.size = layer.number("pt", lettering.size);
    if (layer.has("align")) {
        lettering.align = layer.word("align") == "left" ? 0 : layer.word("align") == "right" ? 1 : 0.5;
    }
    drawText(canvas, layer.caption, box, lettering);
}

void drawFace(Canvas& canvas, const Layer& layer, Box box, const Lettering& lettering) {
    if (layer.glyph.empty() || layer.caption.empty()) {
        drawGlyph(canvas, layer.glyph, box);
        drawCaption(canvas, layer, box, lettering);
    } else if (box.w > box.h * 1.7) {
        // A box of 300 by 100 gives the glyph a square of 100 and the caption the 192 that remain
        // after a gap of 8.
        drawGlyph(canvas, layer.glyph, {box.x, box.y, box.h, box.h});
        drawCaption(canvas, layer, {box.x + box.h * 1.08, box.y, box.w - box.h * 1.08, box.h}, lettering);
    } else {
        drawGlyph(canvas, layer.glyph, box.rows(0, 0.68));
        drawCaption(canvas, layer, box.rows(0.7, 1), lettering);
    }
}

void drawFootCaption(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    // At a height of 100 the strip is 27; a `pt` of 40 raises it to 48, and from 42 upwards half
    // the canvas is the limit.
    const double height = std::min(box.h * 0.5, std::max(box.h * 0.27, layer.number("pt", 18) * 1.2));
    drawCaption(canvas, layer, {0, box.h - height - 1.5, box.w, height}, {.size = 30});
}

}  // namespace tavik::painter
