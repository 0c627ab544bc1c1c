#pragma once

#include <map>
#include <string>

#include "painter/Canvas.h"
#include "painter/Catalogue.h"
#include "painter/Lettering.h"

namespace tavik::painter {

struct Style {
    /// Fills the canvas, which has the layer's size.
    void (*draw)(Canvas&, const Layer&);
    /// The flags and keys it knows beyond the common ones, separated by blanks.
    std::string options = {};
};

using Styles = std::map<std::string, Style>;

Styles surfaceStyles();
Styles controlStyles();
Styles figureStyles();
Styles sceneStyles();
Styles architectureStyles();
Styles effectStyles();

// What several styles have in common.

/// Polished metal of that colour, lit from above.
Paint metal(Box box, Colour colour = kRim);
/// A glossy, rimmed slab with a shadow under it: the body of buttons, tabs and plaques.
void drawSlab(Canvas& canvas, Box box, double radius, Colour colour);
void drawStar(Canvas& canvas, Point centre, double radius, Colour colour);
/// The layer's caption, with its own `ink`, `pt` and `align` in place of those given.
void drawCaption(Canvas& canvas, const Layer& layer, Box box, Lettering lettering = {});
/// The layer's glyph and caption together: side by side in a wide box, else one above the other.
void drawFace(Canvas& canvas, const Layer& layer, Box box, const Lettering& lettering = {});
/// The layer's caption across the foot of the canvas.
void drawFootCaption(Canvas& canvas, const Layer& layer);

}  // namespace tavik::painter
