/*
 * Writes text and colour glyphs on a canvas with Pango and Cairo. Text is split at newlines, each
 * line is laid out once at a fixed size and measured, and its outline is then traced as a path at
 * the size the box allows. Glyphs are handled as images instead: each is rendered once per thread
 * at the font's own size, cropped to its ink and kept, and every drawing scales that image. Both
 * fit their content to a box, so callers give an area and not a font size.
 */
#include "painter/Lettering.h"

#include <pango/pangocairo.h>

#include <map>

#include "painter/Source.h"

namespace tavik::painter {
namespace {

constexpr const char* kTextFace = "LXGW WenKai, Liberation Sans Bold";
constexpr const char* kGlyphFace = "Noto Color Emoji";
/// Text is laid out once at this size and its outline scaled to fit.
constexpr double kLayoutSize = 100;
/// The one size at which the colour font holds its bitmaps.
constexpr int kGlyphSize = 109;
/// Shares of the size: the height of a line, and how far above the baseline the eye finds its middle.
constexpr double kLineHeight = 1.12;
constexpr double kMiddle = 0.33;

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

// The one-pixel canvas only supplies the Cairo context that Pango wants for making a layout. The
// caller owns the result, which the deleter in Layout releases.
Layout layOut(const std::string& text, const char* face, double size) {
    const Canvas scratch(Image(1, 1));
    Layout layout(pango_cairo_create_layout(scratch.context()), g_object_unref);
    PangoFontDescription* font = pango_font_description_from_string(face);
    // An absolute size does not depend on the resolution in dots per inch. Pango counts in
    // 1/PANGO_SCALE of a unit, so 100 is passed as 102400.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

double widthOf(const Layout& layout) {
    int width = 0;
    pango_layout_get_size(layout.get(), &width, nullptr);
    return pango_units_to_double(width);
}

// The width that shows outside the letters, 3.1 at size 40. Strokes use twice as much, because
// half of a stroke lies inside the path.
double outlineWidth(double size) {
    return 1.1 + size * 0.05;
}

void traceLine(cairo_t* cr, const Layout& line, Point baseline, double size) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, baseline.x, baseline.y);
    cairo_scale(cr, size / kLayoutSize, size / kLayoutSize);
    cairo_move_to(cr, 0, 0);
    pango_cairo_layout_line_path(cr, pango_layout_get_line_readonly(line.get(), 0));
    cairo_restore(cr);
}

// Paints from back to front: a faint outline set slightly lower as a shadow, the dark outline,
// then the letters. The fill comes last so that it covers the half of the outline that lies inside
// the letters.
void drawLine(Canvas& canvas, const Layout& line, Point baseline, double size, const Lettering& lettering) {
    const Colour colour = lettering.colour;
    if (lettering.outlined) {
        traceLine(canvas.context(), line, {baseline.x, baseline.y + size * 0.04}, size);
        canvas.stroke(kInk.faded(0.45), 2 * outlineWidth(size));
    }
    traceLine(canvas.context(), line, baseline, size);
    if (lettering.outlined) {
        canvas.stroke(kInk.mix(colour, 0.08), 2 * outlineWidth(size));
    }
    // The gradient runs from 0.75 of the size above the baseline to 0.1 below it: at size 100 and
    // baseline 200, from 125 to 210.
    const Box letters{0, baseline.y - size * 0.75, 1, size * 0.85};
    const Paint paint = lettering.gilded
                            ? Paint::down(letters, {colour.lighter(0.85), colour.lighter(0.3), colour.darker(0.08)})
                            : Paint(colour);
    canvas.fill(paint).stroke(paint, size * (lettering.gilded ? 0.022 : 0.008));
}

// The map belongs to the thread, so several threads can draw without a lock. The returned
// reference stays valid until the thread ends, since nothing is erased and a std::map does not
// move its entries.
const Image& glyphImage(const std::string& glyph) {
    thread_local std::map<std::string, Image> images;
    if (!images.contains(glyph)) {
        const Layout layout = layOut(glyph, kGlyphFace, kGlyphSize);
        // The pen starts at 54, 27 on a page one glyph size wider than the row, which leaves room
        // for ink that reaches beyond the measured width.
        const Image page(static_cast<int>(widthOf(layout)) + kGlyphSize, 2 * kGlyphSize);
        const Canvas canvas(page);
        // A symbol that the colour font lacks comes from another font, in gold.
        cairo_set_source(canvas.context(), Paint(kGold).pattern());
        constexpr int kPenX = kGlyphSize / 2;  // on whole pixels
        constexpr int kPenY = kGlyphSize / 4;
        cairo_move_to(canvas.context(), kPenX, kPenY);
        pango_cairo_show_layout(canvas.context(), layout.get());
        const PixelBox ink = page.inkBox();
        images.emplace(glyph, page.cropped({ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2}));
    }
    return images.at(glyph);
}

}  // namespace

void drawText(Canvas& canvas, const std::string& text, Box box, const Lettering& lettering) {
    if (text.empty()) {
        return;
    }
    std::vector<Layout> lines;
    // Starting at 1 keeps the divisions below valid when the lines are blank.
    double widest = 1;
    for (const std::string& line : split(text, '\n')) {
        widest = std::max(widest, widthOf(lines.emplace_back(layOut(line, kTextFace, kLayoutSize))));
    }
    const auto count = static_cast<double>(lines.size());
    // Height sets the first limit. Without a wanted size box.h stands in, which is more than one
    // line may take and so changes nothing.
    double size = std::min(box.h / count / kLineHeight, lettering.size > 0 ? lettering.size : box.h);
    // The outline needs room at the sides, but its width depends on the size still being sought,
    // so it is taken from an estimate that ignores the outline. With widest 400 in a box 200 wide
    // the estimate is at most 50, and the outline 3.6.
    const Box room = box.inset(lettering.outlined ? outlineWidth(std::min(size, box.w / widest * kLayoutSize)) : 0, 0);
    size = std::max(1.0, std::min(size, room.w / widest * kLayoutSize));
    // Centres the block of lines. Three lines of size 20 around 100 get the baselines 84.2, 106.6
    // and 129; the middle one lies 0.33 of the size below the centre.
    double baseline = box.centre().y + size * (kMiddle - (count - 1) * kLineHeight / 2);
    for (const Layout& line : lines) {
        const double spare = room.w - widthOf(line) * size / kLayoutSize;
        drawLine(canvas, line, {room.x + spare * lettering.align, baseline}, size, lettering);
        baseline += size * kLineHeight;
    }
}

double textWidth(const std::string& text, double size) {
    return widthOf(layOut(text, kTextFace, kLayoutSize)) * size / kLayoutSize;
}

void drawGlyph(Canvas& canvas, const std::string& glyph, Box box, const GlyphFinish& finish) {
    if (glyph.empty() || box.shortSide() < 1) {
        return;
    }
    const Image& source = glyphImage(glyph);
    const Image image = source.scaled(std::min(box.w / source.width(), box.h / source.height()));
    const Point corner{std::round(box.centre().x - image.width() / 2.0),
                       std::round(box.centre().y - image.height() / 2.0)};
    if (finish.shadow) {
        // Three faint copies, each a little lower, add up to a shadow that softens downwards. It
        // starts below the outline, which would otherwise hide it.
        for (const double drop : {0.012, 0.024, 0.036}) {
            canvas.silhouette(image, {corner.x, corner.y + finish.outline + box.shortSide() * drop},
                              kInk.faded(0.16 * finish.opacity));
        }
    }
    constexpr int kOutlineSteps = 16;
    // The outline is made of 16 dark copies, moved by its width in directions 22.5 degrees apart.
    // The image drawn afterwards covers their middle.
    for (int i = 0; finish.outline > 0 && i < kOutlineSteps; ++i) {
        canvas.silhouette(image, corner.towards(i * kTurn / kOutlineSteps, finish.outline), kInk.faded(0.7));
    }
    canvas.draw(image, corner, finish.opacity);
}

std::vector<std::string> splitGlyphs(const std::string& text) {
    if (!g_utf8_validate(text.c_str(), -1, nullptr)) {
        throw ContentError("the text is not UTF-8");
    }
    // Pango fills one mark for each code point and one for the end. The count of bytes is never
    // less than that of code points, so this is always enough.
    std::vector<PangoLogAttr> marks(text.size() + 1);
    pango_get_log_attrs(text.c_str(), static_cast<int>(text.size()), -1, nullptr, marks.data(),
                        static_cast<int>(marks.size()));
    std::vector<std::string> glyphs;
    auto mark = marks.begin();
    for (const char* c = text.c_str(); *c; c = g_utf8_next_char(c), ++mark) {
        // A code point at which a cursor cannot stop belongs to the character before it. The test
        // for an empty list gives the first code point a string to go into.
        if (mark->is_cursor_position || glyphs.empty()) {
            glyphs.emplace_back();
        }
        glyphs.back().append(c, static_cast<const char*>(g_utf8_next_char(c)));
    }
    return glyphs;
}

}  // namespace tavik::painter
