#pragma once

#include <cstdint>
#include <type_traits>

namespace tavik {

template <class T>
concept Number = std::is_arithmetic_v<T>;

// Design points; y points up. Built from any numbers, so that {20 + 85 * column, 40} needs no cast.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(Number auto atX, Number auto atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;
    float length() const;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Point centre() const { return {width / 2, height / 2}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(Number auto x, Number auto y, Number auto w, Number auto h) : origin(x, y), size(w, h) {}

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point centre() const { return origin + size.centre(); }
    constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }
    constexpr bool contains(Point p) const {
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
    // Whether `part`, of no negative side, lies wholly within, its edges on the edges included.
    constexpr bool contains(const Rect& part) const {
        return part.size.width >= 0 && part.size.height >= 0 && part.left() >= left() && part.bottom() >= bottom() &&
               part.right() <= right() && part.top() <= top();
    }
    constexpr bool operator==(const Rect&) const = default;
    Rect intersection(const Rect& other) const;
};

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    constexpr bool operator==(const Colour&) const = default;
};

// An affine map: (x, y) goes to xAxis * x + yAxis * y + offset.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point offset;

    constexpr Point apply(Point p) const {
        return {xAxis.x * p.x + yAxis.x * p.y + offset.x, xAxis.y * p.x + yAxis.y * p.y + offset.y};
    }
    Rect bounds(const Rect& rect) const;
    // The map that applies `inner` first.
    Transform operator*(const Transform& inner) const;
    // A map that squashes everything flat has no inverse: the result sends every point far away.
    Transform inverse() const;
};

// The design area, always shown whole. It is what "window size" means to the game.
inline constexpr Size kWindowSize{960, 640};
inline constexpr Point kWindowCentre = kWindowSize.centre();

}  // namespace tavik
