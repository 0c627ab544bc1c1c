#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "painter/Colour.h"
#include "painter/Image.h"

namespace tavik::painter {

inline constexpr double kTurn = 2 * std::numbers::pi;

/// In pixels from the top left.
struct Point {
    double x = 0;
    double y = 0;

    Point towards(double angle, double distance) const {
        return {x + std::cos(angle) * distance, y + std::sin(angle) * distance};
    }
};

struct Box {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    static Box around(Point centre, double w, double h) { return {centre.x - w / 2, centre.y - h / 2, w, h}; }
    static Box around(Point centre, double side) { return around(centre, side, side); }

    /// The point at those shares of the width and the height.
    Point at(double across, double down) const { return {x + w * across, y + h * down}; }
    Point centre() const { return at(0.5, 0.5); }
    double shortSide() const { return std::min(w, h); }
    Box inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    Box inset(double by) const { return inset(by, by); }
    Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
    /// The band between two shares of the height.
    Box rows(double from, double to) const { return {x, y + h * from, w, h * (to - from)}; }
};

/// A colour or a gradient.
class Paint {
public:
    /// Spread evenly along a gradient.
    using Stops = std::initializer_list<Colour>;

    Paint(Colour colour);  // NOLINT(google-explicit-constructor): a colour is a paint
    static Paint along(Point from, Point to, Stops stops);
    static Paint down(Box box, Stops stops) { return along(box.at(0, 0), box.at(0, 1), stops); }
    static Paint across(Box box, Stops stops) { return along(box.at(0, 0), box.at(1, 0), stops); }
    /// From the centre of the box to the ellipse that fills it.
    static Paint outwards(Box box, Stops stops);

    cairo_pattern_t* pattern() const { return m_pattern.get(); }

private:
    Paint(cairo_pattern_t* pattern, Stops stops);

    std::shared_ptr<cairo_pattern_t> m_pattern;
};

/// Draws on an image. A shape stays current until the next one, so it can be filled and then stroked.
class Canvas {
public:
    explicit Canvas(const Image& image);

    Box box() const { return m_box; }
    cairo_t* context() const { return m_context.get(); }

    Canvas& rounded(Box box, double radius);
    Canvas& rectangle(Box box) { return rounded(box, 0); }
    Canvas& ellipse(Box box) { return arc(box, 0, kTurn); }
    Canvas& circle(Point centre, double radius) { return ellipse(Box::around(centre, 2 * radius)); }
    Canvas& arc(Box box, double from, double to);
    Canvas& line(const std::vector<Point>& points);
    Canvas& polygon(const std::vector<Point>& points);
    Canvas& star(Point centre, int points, double outer, double inner, double angle = -kTurn / 4);

    Canvas& fill(const Paint& paint);
    Canvas& stroke(const Paint& paint, double width);
    /// Strokes a bright core inside a soft halo.
    Canvas& shine(Colour colour, double width);
    /// Keeps all later drawing inside the current shape.
    Canvas& clip();
    void unclip();

    /// A soft light that fills the box.
    void glow(Box box, Colour colour);
    /// A four-pointed glint.
    void glint(Point centre, double radius, Colour colour);
    void draw(const Image& image, Point corner, double opacity = 1);
    /// The outline of the image, filled with one colour.
    void silhouette(const Image& image, Point corner, Colour colour);
    /// Fades out what has been drawn, by the opacity of the paint.
    void keep(const Paint& mask);

private:
    Box m_box;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_context;
};

}  // namespace tavik::painter
