#pragma once

#include <string>
#include <vector>

#include "painter/Canvas.h"

namespace tavik::painter {

struct Lettering {
    Colour colour = kCream;
    /// The largest size in pixels; 0 leaves it to the box.
    double size = 0;
    /// 0 is left, 1 right.
    double align = 0.5;
    bool outlined = true;
    /// Shaded from light to deep, like metal.
    bool gilded = false;
};

/// Writes the text as large as the box allows.
void drawText(Canvas& canvas, const std::string& text, Box box, const Lettering& lettering = {});
/// How far the pen moves when it writes the text at that size.
double textWidth(const std::string& text, double size);

struct GlyphFinish {
    /// The width of a dark line around the glyph.
    double outline = 0;
    bool shadow = true;
    double opacity = 1;
};

/// Draws a colour glyph, or a row of them, as large as the box allows.
void drawGlyph(Canvas& canvas, const std::string& glyph, Box box, const GlyphFinish& finish = {});

/// The characters as a reader counts them: an emoji made of several code points is one.
std::vector<std::string> splitGlyphs(const std::string& text);

}  // namespace tavik::painter
