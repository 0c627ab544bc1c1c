/*
 * Wraps cairo for drawing on images: a Paint owns a colour or gradient pattern, a Canvas a drawing
 * context. Shape methods replace the current path and return the canvas; fill, stroke, shine and
 * clip use that path and keep it, so calls can be chained on one shape. glow and glint leave their
 * own path behind, while draw, silhouette and keep need none.
 */
#include "painter/Canvas.h"

namespace tavik::painter {
namespace {

/// Cairo gives up for good on a matrix it cannot invert, so nothing is ever scaled to nothing.
double halfSide(double side) {
    return std::max(side / 2, 0.01);
}

}  // namespace

Paint::Paint(Colour colour) : Paint(cairo_pattern_create_rgba(colour.r, colour.g, colour.b, colour.a), {}) {}

Paint::Paint(cairo_pattern_t* pattern, Stops stops) : m_pattern(pattern, cairo_pattern_destroy) {
    double index = 0;
    for (const Colour& stop : stops) {
        // Spaces the stops evenly from 0 to 1, so six lie 0.2 apart. A gradient needs at least
        // two, as one would divide by zero; a plain colour passes none and skips the loop.
        const double offset = index++ / static_cast<double>(stops.size() - 1);
        cairo_pattern_add_color_stop_rgba(pattern, offset, stop.r, stop.g, stop.b, stop.a);
    }
}

Paint Paint::along(Point from, Point to, Stops stops) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops};
}

Paint Paint::outwards(Box box, Stops stops) {
    Paint paint(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1), stops);
    cairo_matrix_t toUnitCircle;
    // The matrix leads from the canvas to the pattern. The translation, though added second,
    // applies first: the box's centre moves to the origin, then the scale brings its edges to
    // radius 1, which stretches the round gradient into an ellipse.
    cairo_matrix_init_scale(&toUnitCircle, 1 / halfSide(box.w), 1 / halfSide(box.h));
    cairo_matrix_translate(&toUnitCircle, -box.centre().x, -box.centre().y);
    cairo_pattern_set_matrix(paint.pattern(), &toUnitCircle);
    return paint;
}

Canvas::Canvas(const Image& image)
    : m_box{0, 0, 1.0 * image.width(), 1.0 * image.height()}, m_context(cairo_create(image.surface()), cairo_destroy) {
    cairo_set_line_join(context(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context(), CAIRO_LINE_CAP_ROUND);
}

Canvas& Canvas::rounded(Box box, double radius) {
    // Half the shorter side is the most that fits; beyond it the box of corner centres would turn
    // inside out.
    radius = std::max(0.0, std::min(radius, box.shortSide() / 2));
    const Box centres = box.inset(radius);
    cairo_new_path(context());
    double angle = 0;
    // The order must match the angles: from 0, with y downwards, the first quarter turn rounds the
    // bottom right corner, then come bottom left, top left and top right. cairo joins the arcs
    // with the straight sides.
    for (const Point corner : {centres.at(1, 1), centres.at(0, 1), centres.at(0, 0), centres.at(1, 0)}) {
        cairo_arc(context(), corner.x, corner.y, radius, angle, angle + kTurn / 4);
        angle += kTurn / 4;
    }
    cairo_close_path(context());
    return *this;
}

Canvas& Canvas::arc(Box box, double from, double to) {
    cairo_new_path(context());
    // The scale serves only to build the path. It is undone before any stroke, which would
    // otherwise be thicker along the longer side; the path itself survives the restore.
    cairo_save(context());
    cairo_translate(context(), box.centre().x, box.centre().y);
    cairo_scale(context(), halfSide(box.w), halfSide(box.h));
    cairo_arc(context(), 0, 0, 1, from, to);
    cairo_restore(context());
    return *this;
}

Canvas& Canvas::line(const std::vector<Point>& points) {
    cairo_new_path(context());
    for (const Point point : points) {
        // On an empty path the first call only sets the starting point.
        cairo_line_to(context(), point.x, point.y);
    }
    return *this;
}

Canvas& Canvas::polygon(const std::vector<Point>& points) {
    line(points);
    cairo_close_path(context());
    return *this;
}

Canvas& Canvas::star(Point centre, int points, double outer, double inner, double angle) {
    std::vector<Point> corners;
    corners.reserve(2 * static_cast<std::size_t>(points));
    for (int i = 0; i < 2 * points; ++i) {
        // Outer and inner corners alternate: a star of five points has ten corners, 36 degrees
        // apart.
        corners.push_back(centre.towards(angle + i * kTurn / (2 * points), i % 2 == 0 ? outer : inner));
    }
    return polygon(corners);
}

Canvas& Canvas::fill(const Paint& paint) {
    cairo_set_source(context(), paint.pattern());
    cairo_fill_preserve(context());
    return *this;
}

Canvas& Canvas::stroke(const Paint& paint, double width) {
    cairo_set_source(context(), paint.pattern());
    cairo_set_line_width(context(), width);
    cairo_stroke_preserve(context());
    return *this;
}

Canvas& Canvas::shine(Colour colour, double width) {
    // Lays strokes from wide and faint to narrow and stronger, which add up to a halo: the factor
    // is about 0.04 at spread 5.6 and 0.09 at 2. The solid line and its light core go on top.
    for (double spread = 5.6; spread > 1.6; spread -= 0.4) {
        stroke(colour.faded(0.16 / spread + 0.01), width * spread);
    }
    return stroke(colour, width * 1.4).stroke(colour.lighter(0.85), width * 0.7);
}

Canvas& Canvas::clip() {
    // Narrows any clip already set; unclip drops them all at once.
    cairo_clip_preserve(context());
    return *this;
}

void Canvas::unclip() {
    cairo_reset_clip(context());
}

void Canvas::glow(Box box, Colour colour) {
    // The gradient is fitted to the same box as the ellipse, so it fades to nothing just at the
    // rim and shows no edge.
    ellipse(box).fill(Paint::outwards(
        box, {colour, colour.faded(0.8), colour.faded(0.48), colour.faded(0.2), colour.faded(0.05), colour.faded(0)}));
}

void Canvas::glint(Point centre, double radius, Colour colour) {
    glow(Box::around(centre, radius * 2), colour.faded(0.8));
    star(centre, 4, radius, radius * 0.2).fill(colour.lighter(0.8));
}

void Canvas::draw(const Image& image, Point corner, double opacity) {
    cairo_set_source_surface(context(), image.surface(), corner.x, corner.y);
    cairo_paint_with_alpha(context(), opacity);
}

void Canvas::silhouette(const Image& image, Point corner, Colour colour) {
    // The context takes its own reference to the pattern, so the temporary Paint may go before the
    // mask is drawn. Only the image's opacity counts, not its colours.
    cairo_set_source(context(), Paint(colour).pattern());
    cairo_mask_surface(context(), image.surface(), corner.x, corner.y);
}

void Canvas::keep(const Paint& mask) {
    cairo_save(context());
    // DEST_IN leaves what is already drawn only as far as the mask is opaque, and the mask's
    // colour is not used. The restore brings back the normal operator, without which later drawing
    // would erase too.
    cairo_set_operator(context(), CAIRO_OPERATOR_DEST_IN);
    cairo_set_source(context(), mask.pattern());
    cairo_paint(context());
    cairo_restore(context());
}

}  // namespace tavik::painter
