/*
 * Paints complete pictures for a layer: outdoor views and halls, a map, a comic panel, a single
 * cloud and a wheel of sectors. For scenes and maps the layer's flags pick a palette, whose sky
 * and land kinds steer what gets drawn. Landscape works from back to front and serves both the
 * plain scene and the comic panel. Random placing runs on a Dice seeded by the layer and passed
 * along by reference, so the order of the rolls shapes the picture. sceneStyles ties the painters
 * to their names and options.
 */
#include <array>

#include "painter/Dice.h"
#include "painter/styles/Style.h"

namespace tavik::painter {
namespace {

// Steers both drawSky and drawWeather. Roof ends the sky after its wide glow, so no sun disc or
// clouds appear; Clouds and Stars are the two kinds without drifting specks.
enum class Sky { Clouds, Stars, Snow, Embers, Roof };
// Sets the number of trees on the nearer hills (70 for Woods, 16 for Meadow, else none), how far
// the ground rolls and what is strewn over it.
enum class Land { Meadow, Woods, Bare, Water, Clouds };

struct Palette {
    Colour zenith, haze, sun, farHills, nearHills, farGround, nearGround;
    Sky sky;
    Land land;
};

// The seven numbers fill the colour members by position, so their order has to follow the
// declarations in Palette.
constexpr Palette palette(std::array<std::uint32_t, 7> hex, Sky sky, Land land) {
    return {rgb(hex[0]), rgb(hex[1]), rgb(hex[2]), rgb(hex[3]), rgb(hex[4]), rgb(hex[5]), rgb(hex[6]), sky, land};
}

const std::map<std::string, Palette> kPalettes{
    {"day", palette({0x559dd8, 0xe6f0da, 0xfff6d2, 0x7590b8, 0x4c8c74, 0x93c06c, 0x3e7c46}, Sky::Clouds, Land::Meadow)},
    {"dawn",
     palette({0x7480c4, 0xffdcb4, 0xfff2cc, 0x9a84b4, 0x5c7c84, 0x9cae6c, 0x46684a}, Sky::Clouds, Land::Meadow)},
    {"dusk", palette({0x2e1c4e, 0xf09460, 0xfff0cc, 0x6a3c74, 0x553248, 0x7a5640, 0x382620}, Sky::Clouds, Land::Bare)},
    {"night",
     palette({0x0a1030, 0x40568e, 0xeaf0ff, 0x24346a, 0x182a4c, 0x284a54, 0x101e2c}, Sky::Stars, Land::Meadow)},
    {"snow", palette({0x6c94c4, 0xe8f0f8, 0xffffff, 0x8ea6ce, 0x5c7c9c, 0xf0f6fc, 0xa0b8d6}, Sky::Snow, Land::Woods)},
    {"forest",
     palette({0x5aa8a4, 0xdcefbc, 0xfcffd8, 0x569488, 0x28664c, 0x68a052, 0x224e30}, Sky::Clouds, Land::Woods)},
    {"desert",
     palette({0x62a4cc, 0xffe6b4, 0xfffbe0, 0xcc9478, 0xb87448, 0xeec880, 0xb8803e}, Sky::Clouds, Land::Bare)},
    {"cave", palette({0x120c1e, 0x3c5478, 0x6cd8e8, 0x2c2c52, 0x221e3a, 0x463e56, 0x1a1424}, Sky::Roof, Land::Bare)},
    {"sea", palette({0x4494d8, 0xe0f4f4, 0xfff8dc, 0x7ca4c4, 0x4c8c90, 0x6cccd4, 0x1a5c98}, Sky::Clouds, Land::Water)},
    {"volcano",
     palette({0x200c14, 0xdc5426, 0xffc864, 0x58202a, 0x301820, 0x542c26, 0x1e1014}, Sky::Embers, Land::Bare)},
    {"swamp",
     palette({0x2c3c48, 0xa4b884, 0xe8f4bc, 0x4c6460, 0x2c4638, 0x566c40, 0x202e24}, Sky::Embers, Land::Woods)},
    {"heaven",
     palette({0x7ca4ec, 0xffecd0, 0xfffbe8, 0xb8a4dc, 0x8c9cd4, 0xfff4ec, 0xd4c4ec}, Sky::Clouds, Land::Clouds)},
    {"interior",
     palette({0x28141c, 0x6c3428, 0xffc878, 0x8c2c24, 0x5c201e, 0x7c4c30, 0x301c18}, Sky::Roof, Land::Bare)},
};

// The map is searched in alphabetical order, so with several names on one layer the first in the
// alphabet wins: `snow night` gives night. A layer that names none gets day, whose entry must stay
// in the table because `at` throws without it. Landscape can keep the reference, as it points into
// the constant table.
const Palette& paletteOf(const Layer& layer) {
    const auto named = std::ranges::find_if(kPalettes, [&layer](const auto& entry) { return layer.has(entry.first); });
    return named == kPalettes.end() ? kPalettes.at("day") : named->second;
}

/// A smooth, irregular wave between -1 and 1.
class Wave {
public:
    Wave(Dice& dice, double length) : m_length(length) {
        std::ranges::generate(m_shifts, [&dice] { return dice.between(0, kTurn); });
    }

    // The four weights add up to 0.99, and the second term runs from about 0.72 down to -1.02
    // before weighting, which holds the sum in range. That term peaks where its sine crosses zero;
    // the 0.14 in hypot rounds the tip off.
    double operator()(double x) const {
        const double t = x / m_length * kTurn;
        return 0.46 * std::sin(t + m_shifts[0]) + 0.36 * (1 - 2 * std::hypot(std::sin(t * 0.87 + m_shifts[1]), 0.14)) +
               0.13 * std::sin(t * 3.7 + m_shifts[2]) + 0.04 * std::sin(t * 8.9 + m_shifts[3]);
    }

private:
    double m_length;
    std::array<double, 4> m_shifts{};
};

/// A point picked at random in the box.
Point scatter(Dice& dice, Box box) {
    // Rolled in a statement of its own because C++ leaves the order of evaluating arguments open;
    // two rolls in one call could swap across and down between compilers.
    const double across = dice.unit();
    return box.at(across, dice.unit());
}

// Overlaps sixteen soft puffs, largest in the middle. A bigger puff is centred higher, so the
// undersides stay nearly level while the tops billow: size 0.9 spans about 0.06 to 0.89 of the box
// height, size 0.5 about 0.37 to 0.83.
void drawCloud(Canvas& canvas, Box box, Colour colour, Dice& dice) {
    constexpr int kPuffs = 16;
    for (int i = 0; i < kPuffs; ++i) {
        const double across = 0.18 + 0.64 * i / (kPuffs - 1);
        const double size = (0.9 - std::abs(across - 0.5) * 1.3) * dice.between(0.65, 1.1);
        canvas.glow(Box::around(box.at(across, 0.76 - size * 0.32), box.w * 0.34, box.h * size * 0.92), colour);
    }
}

void drawPine(Canvas& canvas, Point foot, double height, Colour colour) {
    for (const double tier : {0.0, 0.25, 0.5}) {
        const double y = foot.y - height * tier, half = height * (0.27 - tier * 0.24);
        canvas.polygon({{foot.x - half, y}, {foot.x, y - height * 0.5}, {foot.x + half, y}}).fill(colour);
    }
}

class Landscape {
public:
    // By default the ground takes the lower 35 percent: 960 by 640 gives 416 of sky, 224 of ground
    // and a unit of 1. On narrow canvases the width sets the unit, so 320 by 640 gives 384 / 640 =
    // 0.6.
    Landscape(Canvas& canvas, const Layer& layer)
        : m_canvas(canvas),
          m_layer(layer),
          m_palette(paletteOf(layer)),
          m_box(canvas.box()),
          m_sky(m_box.rows(0, 1 - layer.number("horizon", 0.35))),
          m_ground{0, m_sky.h, m_box.w, m_box.h - m_sky.h},
          m_unit(std::min(m_box.h, m_box.w * 1.2) / 640),
          m_dice(layer.seed()) {}

    // Later parts cover earlier ones, and weather follows the props so that it falls in front of
    // them. All parts roll the same dice, so leaving one out with `only`, or moving it, changes
    // where the following ones put their things. A hall is drawn whole, whatever `only` says.
    void draw() {
        if (m_layer.has("interior")) {
            drawHall();
            drawProps();
            return;
        }
        if (shows("sky")) {
            drawSky();
        }
        if (shows("hills")) {
            drawHills();
        }
        if (shows("ground")) {
            drawGround();
            drawProps();
        }
        if (shows("sky")) {
            drawWeather();
        }
    }

private:
    // Without an `only` word the lookup falls back to the part asked about, so the comparison
    // holds for every part.
    bool shows(const std::string& part) const { return m_layer.word("only", part) == part; }
    /// As many things as make `count` on a screen of ordinary shape.
    int many(int count) const { return static_cast<int>(std::ceil(count * std::min(m_box.w / m_box.h, 6.0) / 1.5)); }

    void drawSky() {
        const Palette& p = m_palette;
        const Colour middle = p.zenith.mix(p.haze, 0.55).mix(p.farHills.lighter(0.2), 0.2);
        m_canvas.rectangle(m_box).fill(Paint::down(m_sky.rows(0, 0.9), {p.zenith, middle, p.haze}));
        const Point sun = scatter(m_dice, m_sky.rows(0.24, 0.36).inset(m_box.w * 0.2, 0));
        m_canvas.glow(Box::around(sun, 560 * m_unit), p.sun.faded(0.33));
        if (p.sky == Sky::Roof) {
            return;
        }
        for (int i = 0; p.sky == Sky::Stars && i < many(110); ++i) {
            const Point star = scatter(m_dice, m_sky);
            m_canvas.glint(star, m_dice.between(1, 4.5) * m_unit, p.sun.faded(1 - star.y / m_sky.h));
        }
        m_canvas.glow(Box::around(sun, 170 * m_unit), p.sun);
        m_canvas.circle(sun, 36 * m_unit).fill(p.sun);
        for (int i = 0; i < many(5); ++i) {
            const double width = m_dice.between(200, 380) * m_unit;
            drawCloud(m_canvas, Box::around(scatter(m_dice, m_sky.rows(0.08, 0.55)), width, width * 0.2),
                      p.haze.lighter(0.4).faded(p.sky == Sky::Clouds ? 0.26 : 0.06), m_dice);
        }
    }

    /// The shape between a wave and one edge of the picture.
    Canvas& ridge(const Wave& wave, double level, double height, double edge) {
        std::vector<Point> outline{{m_box.w + 3, edge}, {-3, edge}};
        for (double x = -3; x < m_box.w + 6; x += 3) {
            outline.push_back({x, level - wave(x) * height});
        }
        return m_canvas.polygon(outline);
    }

    // Four ranges go from far and high to near and low, each painted over the last. With a rise of
    // 400 the far crest swings around 184 above the horizon by up to 96, the near one around 32 by
    // up to 32, so it does not dip below the horizon.
    void drawHills() {
        const Palette& p = m_palette;
        const double rise = std::min(m_sky.h, 430 * m_unit) * (p.land == Land::Water ? 0.5 : 1);
        for (const double near : {0.0, 0.35, 0.7, 1.0}) {
            // Kept in a variable because the trees below ask the same wave for the crest; a fresh
            // Wave would have other shifts and leave them floating or buried.
            const Wave wave(m_dice, (620 - 170 * near) * m_unit);
            const double level = m_sky.h - rise * (0.46 - 0.38 * near), height = rise * (0.24 - 0.16 * near);
            const Colour colour = p.farHills.mix(p.nearHills, near).mix(p.haze, 0.22 * (1 - near));
            const Colour crest = p.sky == Sky::Snow && near < 1 ? kWhite : colour;
            const Paint paint = Paint::down({0, level - height, 1, height * 2 + rise * 0.16},
                                            {crest, colour.mix(p.haze, 0.12), colour.mix(p.haze, 0.62)});
            ridge(wave, level, height, m_box.h).fill(paint);
            // Strokes the outline that ridge left behind. The light fades out within one and a
            // half heights, so the tops catch it and the foot of the shape does not.
            m_canvas.stroke(Paint::down({0, level - height, 1, height * 1.5}, {p.sun.faded(0.35), p.sun.faded(0)}),
                            1.5 * m_unit);
            const int trees = p.land == Land::Woods ? 70 : p.land == Land::Meadow ? 16 : 0;
            for (int i = 0; near > 0.5 && i < many(trees); ++i) {
                const double x = m_dice.between(0, m_box.w);
                drawPine(m_canvas, {x, level - wave(x) * height + 5 * m_unit}, m_dice.between(20, 44) * near * m_unit,
                         colour.mix(p.haze, 0.06));
            }
        }
    }

    void drawGround() {
        const Palette& p = m_palette;
        const double roll = p.land == Land::Water ? 1 : 12;
        for (const double near : {0.0, 0.25, 0.58}) {
            const Box band = m_ground.rows(near, 1);
            ridge(Wave(m_dice, 1100 * m_unit), band.y, roll * (1 + near) * m_unit, m_box.h)
                .fill(Paint::down(band, {p.farGround.mix(p.nearGround, near * 0.8), p.nearGround}));
        }
        for (int i = 0; i < many(60); ++i) {
            const Point at = scatter(m_dice, m_ground.rows(0.1, 1));
            // Depth within the ground sets size and colour. The lower bound of 1 avoids a division
            // by zero when `horizon` is 0 and the ground has no height.
            const double near = (at.y - m_ground.y) / std::max(m_ground.h, 1.0);
            drawGroundDetail(at, (4 + 10 * near) * m_dice.between(0.6, 1.2) * m_unit,
                             p.farGround.mix(p.nearGround, near));
        }
    }

    void drawGroundDetail(Point at, double size, Colour ground) {
        if (m_palette.land == Land::Water) {
            m_canvas.glow(Box::around(at, size * 12, size * 0.5), kWhite.faded(0.5));
        } else if (m_palette.land == Land::Clouds) {
            drawCloud(m_canvas, Box::around(at, size * 24, size * 6), kWhite.faded(0.25), m_dice);
        } else if (m_palette.land == Land::Bare || m_palette.sky == Sky::Snow) {
            // Snow has Land::Woods in the palette table, so without the test on the sky it would
            // get blades of grass. The arc from half a turn to a full turn is the upper half of
            // the oval, as y points down.
            m_canvas.glow(Box::around(at, size * 9, size), ground.darker(0.3).faded(0.3));
            m_canvas.arc(Box::around(at, size * 1.3, size), kTurn / 2, kTurn).fill(ground.lighter(0.08).faded(0.8));
        } else {
            for (const double lean : {-0.5, 0.05, 0.55}) {
                m_canvas
                    .polygon(
                        {{at.x - size * 0.16, at.y}, at.towards(lean - kTurn / 4, size), {at.x + size * 0.16, at.y}})
                    .fill(ground.lighter(0.2).faded(0.6));
            }
        }
    }

    void drawWeather() {
        const Sky sky = m_palette.sky;
        if (sky == Sky::Roof) {
            // Both bands hang from the top: the edge lies at -3, and the negative height points
            // the sharp crests downwards. The second is darker and shorter, around 45 units deep
            // against 110, and covers the first.
            for (const double near : {0.0, 1.0}) {
                const Colour rock = m_palette.farHills.darker(0.2 + 0.5 * near);
                ridge(Wave(m_dice, 170 * m_unit), (110 - 65 * near) * m_unit, -70 * m_unit, -3).fill(rock);
            }
        }
        for (int i = 0; sky != Sky::Clouds && sky != Sky::Stars && i < many(sky == Sky::Snow ? 120 : 36); ++i) {
            const Point at = scatter(m_dice, m_box);
            m_canvas.glow(Box::around(at, m_dice.between(4, 12) * m_unit), m_palette.sun.faded(0.85));
        }
    }

    void drawHall() {
        const Palette& p = m_palette;
        m_canvas.rectangle(m_sky).fill(Paint::down(m_sky, {p.zenith, p.haze}));
        m_canvas.rectangle(m_ground).fill(Paint::down(m_ground, {p.farGround, p.nearGround}));
        // The boards run together towards the wall: neighbours lie 0.048 of the width apart there
        // and 0.104 at the front. Going from -1 to 2 fills the floor to both sides despite the
        // slant.
        for (double across = -1; across <= 2; across += 0.08) {
            m_canvas.line({m_ground.at(0.2 + across * 0.6, 0), m_ground.at(across * 1.3 - 0.15, 1)})
                .stroke(kInk.faded(0.22), 1.5 * m_unit);
        }
        const int bays = many(3);
        const double width = m_box.w / bays;
        for (int i = 0; i < bays; ++i) {
            drawWindow(Box::around({(i + 0.5) * width, m_sky.h * 0.54}, std::min(width * 0.56, m_sky.h * 0.52)));
        }
        // One pillar more than bays: they stand on the bay edges, so the first and last are
        // centred on the picture's sides and show only half. They reach 14 units below the wall to
        // stand on the floor.
        for (int i = 0; i <= bays; ++i) {
            const Box pillar{i * width - 22 * m_unit, 0, 44 * m_unit, m_sky.h + 14 * m_unit};
            m_canvas.rectangle(pillar).fill(
                Paint::across(pillar, {p.nearHills, p.farHills.lighter(0.08), p.nearHills.darker(0.4)}));
            const Box base = pillar.rows(0.95, 1).inset(-5 * m_unit, 0);
            m_canvas.rounded(base, 4 * m_unit).fill(metal(base, kRim.darker(0.35)));
        }
        m_canvas.rectangle(m_sky.rows(0, 0.11).inset(-4))
            .fill(p.nearHills.darker(0.4))
            .stroke(kRim.darker(0.35), 3 * m_unit);
    }

    // The bars run across the full square and are cut round by the clip. It has to be lifted
    // before the frame is stroked, or the outer half of that line would be lost; the ellipse is
    // set again because the bars replaced the path.
    void drawWindow(Box box) {
        m_canvas.glow(box.inset(-box.w * 0.5), m_palette.sun.faded(0.3));
        m_canvas.ellipse(box)
            .fill(Paint::outwards(box, {m_palette.sun.darker(0.1), m_palette.sun.mix(m_palette.haze, 0.6)}))
            .clip();
        for (const double share : {0.2, 0.4, 0.6, 0.8}) {
            m_canvas.line({box.at(share, 0), box.at(share, 1)}).stroke(m_palette.nearHills, 3 * m_unit);
            m_canvas.line({box.at(0, share), box.at(1, share)}).stroke(m_palette.nearHills, 3 * m_unit);
        }
        m_canvas.unclip();
        m_canvas.ellipse(box).stroke(m_palette.nearHills.darker(0.3), 9 * m_unit);
    }

    void drawProps() {
        const auto props = splitGlyphs(m_layer.word("props"));
        // The list repeats to fill many(7) places, and a longer one is shown in full: two glyphs
        // at 960 by 640 alternate over seven places. An empty list gives 0, which keeps the loop
        // from dividing by its size.
        const int count = props.empty() ? 0 : std::max(many(7), static_cast<int>(props.size()));
        for (int i = 0; i < count; ++i) {
            const double near = m_dice.unit(), size = (52 + 44 * near) * m_unit;
            const Point foot = m_ground.at((i + m_dice.between(0.2, 0.8)) / count, 0.07 + near * 0.13);
            m_canvas.glow(Box::around(foot, size * 1.3, size * 0.25), kInk.faded(0.4));
            drawGlyph(m_canvas, props[static_cast<std::size_t>(i) % props.size()],
                      Box::around({foot.x, foot.y - size * 0.47}, size), {.shadow = false});
        }
    }

    Canvas& m_canvas;
    const Layer& m_layer;
    const Palette& m_palette;
    // Members are initialised in the order declared: m_ground is computed from m_sky and both from
    // m_box, so this order must stay.
    const Box m_box, m_sky, m_ground;
    /// One pixel of a full-screen picture.
    const double m_unit;
    Dice m_dice;
};

void landscape(Canvas& canvas, const Layer& layer) {
    Landscape(canvas, layer).draw();
    const Box box = canvas.box();
    drawGlyph(canvas, layer.glyph, box.rows(0.25, 0.8).inset(box.w * 0.15, 0), {.outline = 1.5});
    drawFootCaption(canvas, layer);
}

// Draws the whole mountain, then a darker right flank that shares its summit and right-hand
// outline. Both fade out towards the foot, so no hard base line shows on the map.
void drawPeak(Canvas& canvas, Point foot, double size, const Palette& palette) {
    const Box box{foot.x - size * 0.7, foot.y - size, size * 1.4, size};
    const auto slope = [&box](Colour colour) {
        return Paint::down(box, {colour.lighter(0.45), colour, colour, colour.faded(0)});
    };
    canvas.polygon({box.at(0, 1), box.at(0.3, 0.36), box.at(0.5, 0), box.at(0.74, 0.5), box.at(1, 1)})
        .fill(slope(palette.farHills.mix(palette.farGround, 0.3)));
    canvas.polygon({box.at(0.5, 0), box.at(0.74, 0.5), box.at(1, 1), box.at(0.58, 1), box.at(0.46, 0.5)})
        .fill(slope(palette.farHills.darker(0.25)));
}

void drawRiver(Canvas& canvas, const Palette& palette, Colour water, Dice& dice) {
    const Box box = canvas.box();
    const Wave bends(dice, box.h * 1.7);
    std::vector<Point> course;
    // Starts and ends beyond the canvas to hide the stroke ends. The course falls from the middle
    // of the left side to three quarters down on the right.
    for (double x = -20; x < box.w + 20; x += 4) {
        course.push_back({x, box.h * (0.5 + 0.25 * x / box.w + 0.16 * bends(x))});
    }
    canvas.line(course)
        .stroke(palette.farGround.lighter(0.35).faded(0.6), box.h * 0.07)
        .stroke(water, box.h * 0.048)
        .stroke(water.lighter(0.2), box.h * 0.022);
}

void map(Canvas& canvas, const Layer& layer) {
    const Palette& palette = paletteOf(layer);
    const Box box = canvas.box();
    const double unit = box.shortSide() / 640;
    Dice dice(layer.seed());
    canvas.rectangle(box).fill(palette.farGround.mix(kPaper, 0.25));
    for (int i = 0; i < 40; ++i) {
        const double size = dice.between(160, 420) * unit;
        canvas.glow(Box::around(scatter(dice, box), size * 1.6, size),
                    (i % 3 == 0 ? palette.haze : palette.nearGround).faded(0.25));
    }
    // Asks for the flag and not the chosen palette: `swamp volcano` takes the swamp colours, which
    // come first in the alphabet, but still gets an orange river.
    const Colour water = layer.has("volcano") ? kOrange : kCyan.mix(palette.zenith, 0.6);
    for (int i = 0; i < 90; ++i) {
        const Box knoll = Box::around(scatter(dice, box), 70 * unit, 34 * unit);
        canvas.arc(knoll, kTurn * 0.55, kTurn * 0.95)
            .fill(Paint::down(knoll.rows(0, 0.35), {palette.nearGround.faded(0.4), palette.nearGround.faded(0)}));
    }
    drawRiver(canvas, palette, water, dice);
    const auto props = splitGlyphs(layer.word("props"));
    // Row by row from the top, so that nearer things cover farther ones; the middle is left to the river and the roads.
    for (const double down : {0.08, 0.12, 0.16, 0.19, 0.24, 0.3, 0.38, 0.88, 0.94, 0.99}) {
        for (double x = dice.between(0, 120) * unit; x < box.w; x += dice.between(90, 260) * unit) {
            const Point foot{x, box.h * (down + dice.between(-0.02, 0.02))};
            if (down < 0.2) {
                drawPeak(canvas, foot, dice.between(60, 115) * unit, palette);
            } else if (!props.empty() && dice.below(2) == 0) {
                drawGlyph(canvas, props[static_cast<std::size_t>(dice.below(static_cast<int>(props.size())))],
                          Box::around({foot.x, foot.y - 20 * unit}, 46 * unit));
            } else {
                // The outer pines stand 8 and 7 units farther back and are darker; the middle one
                // comes last so that it overlaps them.
                for (const double shift : {-16.0, 14.0, 0.0}) {
                    drawPine(canvas, {foot.x + shift * unit, foot.y - std::abs(shift) * 0.5 * unit}, 38 * unit,
                             palette.nearHills.darker(std::abs(shift) / 70));
                }
            }
        }
    }
    canvas.rectangle(box).fill(
        Paint::down(box, {kInk.faded(0.2), kInk.faded(0), kInk.faded(0), kInk.faded(0), kInk.faded(0.25)}));
}

void comic(Canvas& canvas, const Layer& layer) {
    Landscape(canvas, layer).draw();
    const Box box = canvas.box();
    const auto actors = splitGlyphs(layer.glyph);
    const auto count = static_cast<double>(actors.size());
    // An actor takes at most 0.72 / count of the width, less than the 0.8 / count between two
    // places, so neighbours keep clear. Two stand at 0.3 and 0.7, four at 0.2, 0.4, 0.6 and 0.8.
    // The max covers a layer without actors.
    const double size = std::min(box.h * 0.42, box.w * 0.72 / std::max(count, 1.0));
    double across = 0.1 + 0.4 / std::max(count, 1.0);
    for (const std::string& actor : actors) {
        const Point foot = box.at(across, 0.78);
        canvas.glow(Box::around(foot, size * 1.2, size * 0.22), kInk.faded(0.6));
        drawGlyph(canvas, actor, Box::around({foot.x, foot.y - size / 2}, size),
                  {.outline = size * 0.012, .shadow = false});
        across += 0.8 / count;
    }
    const double border = box.shortSide() * 0.02;
    // Half of a stroke on the canvas edge falls outside. With a border of 10 the ink reaches 12.5
    // inwards and the paper 10, leaving an ink line of 2.5 inside the pale frame.
    canvas.rectangle(box).stroke(kInk, border * 2.5).stroke(kPaper, border * 2);
    if (!layer.caption.empty()) {
        const Box note = box.rows(0.06, 0.2).inset(box.w * 0.16, 0);
        canvas.rounded(note, border).fill(kCream).stroke(kInk, border * 0.25);
        drawCaption(canvas, layer, note.inset(border), {.colour = kInk, .size = 32, .outlined = false});
    }
}

void cloud(Canvas& canvas, const Layer& layer) {
    Dice dice(layer.seed());
    drawCloud(canvas, canvas.box(), layer.tint(kWhite).faded(0.7), dice);
}

void wheel(Canvas& canvas, const Layer& layer) {
    const Point centre = canvas.box().centre();
    const double radius = canvas.box().shortSide() * 0.465;
    const Box disc = Box::around(centre, 2 * radius);
    const int sectors = std::clamp(static_cast<int>(layer.number("sectors", 8)), 2, 64);
    const double sweep = kTurn / sectors;
    const auto glyphs = splitGlyphs(layer.glyph);
    for (int i = 0; i < sectors; ++i) {
        // Angle 0 points right, so taking off a quarter turn centres sector 0 at the top.
        const double angle = i * sweep - kTurn / 4;
        const Colour colour = i % 2 == 0 ? layer.tint(kRed) : kPaper;
        canvas.arc(disc, angle - sweep / 2, angle + sweep / 2);
        // An arc alone would be filled only up to its chord; going to the centre and closing makes
        // it a wedge.
        cairo_line_to(canvas.context(), centre.x, centre.y);
        cairo_close_path(canvas.context());
        canvas.fill(Paint::outwards(disc, {colour.darker(0.45), colour, colour.darker(0.18)})).stroke(kRim, 2);
        if (!glyphs.empty()) {
            drawGlyph(canvas, glyphs[static_cast<std::size_t>(i) % glyphs.size()],
                      Box::around(centre.towards(angle, radius * 0.68), radius * std::min(0.3, sweep * 0.45)));
        }
    }
    // The widest stroke reaches 1.065 radii, or 0.495 of the short side, and so stays just inside
    // the canvas. Going from wide to narrow leaves ink and metal visible on both sides of the
    // lacquer.
    canvas.ellipse(disc).stroke(kInk, radius * 0.13).stroke(metal(disc), radius * 0.11).stroke(kLacquer, radius * 0.07);
    for (int i = 0; i < 2 * sectors; ++i) {
        canvas.glint(centre.towards(i * sweep / 2 - kTurn / 4, radius), radius * 0.04, kGold);
    }
    const Box hub = Box::around(centre, radius * 0.44);
    drawSlab(canvas, hub, hub.w / 2, kLacquer);
    drawCaption(canvas, layer, hub.inset(hub.w * 0.14));
}

}  // namespace

Styles sceneStyles() {
    std::string scenery = "horizon props only";
    for (const auto& [name, colours] : kPalettes) {
        scenery += ' ' + name;
    }
    return {{"landscape", {landscape, scenery}},
            {"map", {map, scenery}},
            {"comic", {comic, scenery}},
            {"cloud", {cloud}},
            {"wheel", {wheel, "sectors"}}};
}

}  // namespace tavik::painter
