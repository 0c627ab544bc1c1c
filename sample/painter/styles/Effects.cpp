/*
 * Draws animated effects, each frame worked out afresh from the layer's phase and seed. The effect
 * template stretches the canvas to a fixed square of coordinates, fills a Stage and runs one draw
 * function on it; then it undoes the stretch, adds glyph and caption, and fades out effects that
 * play once. No state survives a frame: motion stays smooth because the dice start from the same
 * seed and are rolled in the same order and number each time. A draw function must therefore not
 * let the time decide how often it rolls s.dice. Looping effects also have to look alike at times
 * 0 and 1.
 */
#include "painter/Dice.h"
#include "painter/styles/Style.h"

namespace tavik::painter {
namespace {

/// What an effect draws with. The canvas is stretched so that its box runs from -100 to 100 both ways.
struct Stage {
    // Held by reference, so a Stage must not outlive the effect call that builds it.
    Canvas& canvas;
    Colour colour;
    /// From 0 up to 1.
    double time;
    /// Rolls the same numbers in every frame, so that each spark keeps its course.
    Dice dice;
};

constexpr Point kCentre{0, 0};
constexpr Box kWhole{-100, -100, 200, 200};
// A quarter turn backwards points up because y grows downwards.
constexpr double kUp = -kTurn / 4;
constexpr Colour kLeaf = rgb(0x6cec8c);
constexpr Colour kLight = rgb(0xffd45c);

// Fast at first, then slowing: 0.5 gives about 0.82. The clamp lets callers pass a scaled time,
// such as time * 2, to arrive early and stay there. It also keeps the base of pow from going
// negative, which would give NaN.
double easeOut(double t) {
    return 1 - std::pow(1 - std::clamp(t, 0.0, 1.0), 2.5);
}

/// Rises from 0 to 1 and falls back.
double swell(double t) {
    return std::sin(std::clamp(t, 0.0, 1.0) * kTurn / 2);
}

// Uses floor so that negative values wrap as well: -0.2 becomes 0.8, which sparkle needs for the
// tails of its comets.
double wrap(double t) {
    return t - std::floor(t);
}

/// Calls `draw(age, across)` for things that each live once a loop; `across` is from -1 to 1.
template <typename Draw>
void stream(Stage& s, int count, Draw draw) {
    for (int i = 0; i < count; ++i) {
        // Each thing gets its own slot of the width and a roll within it, so they spread out
        // without clumping. With 9 things, a roll of 0.5 puts the first at 0.5 / 9 * 2 - 1, about
        // -0.89.
        const double across = (i + s.dice.unit()) / count * 2 - 1;
        // Steps of 0.618 scatter the ages: at time 0.5 the first three are 0.5, 0.118 and 0.736.
        // Time 1 gives the same ages as time 0, so a loop has no seam.
        draw(wrap(s.time + i * 0.618), across);
    }
}

void flyingSparks(Stage& s, int count) {
    for (int i = 0; i < count; ++i) {
        // Angle, reach and size are rolled in this order for every spark. Only the easing depends
        // on time, so a spark flies straight out along a fixed angle while it shrinks to a tenth
        // of its rolled size.
        const double angle = s.dice.between(0, kTurn), distance = s.dice.between(45, 90) * easeOut(s.time);
        s.canvas.glint(kCentre.towards(angle, distance), s.dice.between(5, 11) * (1.1 - s.time), s.colour);
    }
}

/// A blade of light along a bowed line, pointed at both ends.
void drawCut(Stage& s, Point from, Point to, double bow, double width) {
    // The head reaches the far end at a time of about 0.45. The tail sets off at 0.4 and has
    // covered 0.78 of the way at time 1, so the blade shortens from behind but does not close up.
    const double head = easeOut(s.time * 2.2), tail = std::max(0.0, s.time - 0.4) * 1.3;
    const double normal = std::atan2(to.y - from.y, to.x - from.x) + kUp;
    constexpr int kSteps = 24;
    // Four passes from a wide, faint one to a narrow white core build up the light; share scales
    // the thickness only, so all follow the same spine.
    for (const auto& [share, colour] :
         {std::pair{2.0, s.colour.faded(0.16)}, {1.5, s.colour.faded(0.3)}, {1.0, s.colour}, {0.5, kWhite}}) {
        std::vector<Point> outline;
        // Runs from the head down one side to the tail (i = 0) and back up the other. It stops
        // before kSteps because that point would repeat the first one.
        for (int i = -kSteps; i < kSteps; ++i) {
            const double along = std::abs(i) / double{kSteps}, t = std::lerp(tail, head, along);
            const Point spine{std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
            // The thickness vanishes at both ends, which makes the points. Squaring along moves
            // the thickest place to about 0.71, nearer the head. The outer side bulges by the full
            // width, the inner by 0.4 of it.
            outline.push_back(
                spine.towards(normal, bow * swell(t) + (i < 0 ? 1 : -0.4) * width * share * swell(along * along)));
        }
        s.canvas.polygon(outline).fill(colour);
    }
}

void slash(Stage& s) {
    s.canvas.glow(kWhole.inset(30), s.colour.faded(0.45 * swell(s.time)));
    drawCut(s, {-78, -66}, {68, 82}, 26, 13);
    flyingSparks(s, 9);
}

void claw(Stage& s) {
    // Half of the sideways shift is added to the height too, so the three cuts start at -85, -72
    // and -59 and look staggered.
    for (const double shift : {-26.0, 0.0, 26.0}) {
        drawCut(s, {50 + shift, -72 + shift / 2}, {-50 + shift, 72 + shift / 2}, 12, 7);
    }
    flyingSparks(s, 6);
}

void burst(Stage& s) {
    const double reach = 96 * easeOut(s.time * 1.4);
    s.canvas.glow(Box::around(kCentre, reach * 2.05), s.colour);
    constexpr int kSpikes = 28;
    std::vector<Point> spikes;
    spikes.reserve(kSpikes);
    for (int i = 0; i < kSpikes; ++i) {
        // Even points roll their reach and odd ones stay at 0.36, which gives 14 uneven spikes
        // with a notch between neighbours.
        spikes.push_back(kCentre.towards(i * kTurn / kSpikes, reach * (i % 2 == 0 ? s.dice.between(0.62, 1) : 0.36)));
    }
    s.canvas.polygon(spikes).fill(
        Paint::outwards(Box::around(kCentre, reach * 2),
                        {kWhite, s.colour.mix(kLight, 0.6).lighter(0.15), s.colour, s.colour.darker(0.1)}));
    flyingSparks(s, 14);
}

void drawTongue(Canvas& canvas, Point foot, double height, double sway, Colour colour) {
    cairo_t* cr = canvas.context();
    const double half = height * 0.36;
    // Leaves a current point at the foot, which cairo_rel_curve_to needs. That curve is relative
    // and ends at the tip; the next one takes absolute coordinates and leads back down to the
    // foot.
    canvas.line({foot});
    cairo_rel_curve_to(cr, -half * 1.5, -height * 0.1, sway - half * 0.3, -height * 0.6, sway, -height);
    cairo_curve_to(cr, foot.x + half * 0.2, foot.y - height * 0.6, foot.x + half * 1.6, foot.y - height * 0.15, foot.x,
                   foot.y);
    canvas.fill(Paint::along(foot, {foot.x, foot.y - height}, {colour.lighter(0.3), colour, colour.faded(0.6)}));
}

void drawBlaze(Stage& s, double strength) {
    s.canvas.glow(kWhole.rows(0.15, 1), s.colour.faded(0.6 * strength));
    for (const auto& [size, colour] : {std::pair{1.0, s.colour.darker(0.08).faded(0.85)},
                                       {0.72, s.colour.mix(kLight, 0.55)},
                                       {0.42, s.colour.lighter(0.85)}}) {
        // Outer tongues come first so that the tall middle one covers them.
        for (const double across : {-1.0, 1.0, -0.5, 0.5, 0.0}) {
            // Time counts in whole turns, two per loop, so the flicker joins up when flame
            // repeats. The roll sets each tongue off at its own point of the swing.
            const double flicker = (s.time * 2 + s.dice.unit()) * kTurn;
            // At full size and strength the middle tongue is 150 high and the outermost 82, give
            // or take 14. The innermost layer shrinks the 150 to 63.
            const double height = (150 - 68 * std::abs(across) + 14 * std::sin(flicker)) * size * strength;
            drawTongue(s.canvas, {across * 46 * size, 80 - 6 * std::abs(across)}, height,
                       10 * std::cos(flicker) + across * 12, colour);
        }
    }
    stream(s, 9, [&](double age, double across) {
        s.canvas.glint({across * 66, 30 - age * 118}, 7 * swell(age), s.colour);
    });
}

void fire(Stage& s) {
    // Strength starts near 0.5, peaks at 1 a little past half time and is back near 0.5 at the
    // end, so the fade in effect has to put the fire out.
    drawBlaze(s, 0.3 + 0.7 * swell(s.time * 0.9));
}

void flame(Stage& s) {
    drawBlaze(s, 1);
}

void ice(Stage& s) {
    s.canvas.glow(kWhole, s.colour.faded(0.5));
    // Ordered from the outside in, so that the upright crystal, also the longest, ends up in
    // front.
    for (const double lean : {-1.0, 1.0, -0.62, 0.66, -0.3, 0.32, 0.0}) {
        const double length = (160 - 85 * std::abs(lean)) * s.dice.between(0.85, 1) * easeOut(s.time * 2),
                     angle = kUp + lean * 0.9;
        const Point foot{lean * 28, 74}, tip = foot.towards(angle, length),
                                         shoulder = foot.towards(angle, length * 0.68);
        // Two facets share the edge from foot to tip. Side -1 lies to the left and is pale, side 1
        // takes on blue, and the contrast makes the crystal look solid.
        for (const double side : {-1.0, 1.0}) {
            const Colour face = side < 0 ? s.colour.lighter(0.65) : s.colour.mix(kBlue, 0.35);
            s.canvas.polygon({foot, shoulder.towards(angle - side * kUp, length * 0.12), tip})
                .fill(face.faded(0.92))
                .stroke(kWhite.faded(0.8), 1);
        }
    }
    flyingSparks(s, 10);
}

void lightning(Stage& s) {
    // Seeded with the time as well, so the bolt changes shape as it plays, which s.dice would not
    // allow. The roll makes layers with different seeds differ.
    Dice jitter(s.time * 1000 + s.dice.below(1000));
    s.canvas.glow(Box::around({0, 62}, 190, 72), s.colour);
    // Two thin side bolts stray up to 48 from the middle; the thick main one, drawn last, strays
    // up to 20.
    for (const double width : {1.4, 1.8, 4.5}) {
        std::vector<Point> bolt;
        // The bolt grows downwards: at time 0.1 the limit is 10 and it has six points, from -88 to
        // 7. From about 0.2 on it has nine and ends at 64, where the glint sits. The swell draws
        // the strays in at top and bottom.
        for (double y = -88; y < std::min(75.0, -60 + s.time * 700); y += 19) {
            bolt.push_back({jitter.between(-1, 1) * (width > 2 ? 20 : 48) * swell((y + 110) / 190), y});
        }
        s.canvas.line(bolt).shine(s.colour, width);
    }
    s.canvas.glint({0, 64}, 34 * swell(s.time), s.colour);
}

void drawFloorRing(Stage& s, double width) {
    s.canvas.glow(Box::around({0, 10}, 170, 180), s.colour.faded(0.4));
    s.canvas.ellipse(Box::around({0, 68}, width, width * 0.26)).shine(s.colour, 2.4);
}

void heal(Stage& s) {
    drawFloorRing(s, 70 + 90 * easeOut(s.time));
    stream(s, 9, [&](double age, double across) {
        // Grows from nothing and shrinks away again, so the jump from the top back to the bottom
        // goes unseen.
        const Box plus = Box::around({across * 66, 58 - age * 135}, 20 * swell(age));
        s.canvas.line({plus.at(0, 0.5), plus.at(1, 0.5), plus.centre(), plus.at(0.5, 0), plus.at(0.5, 1)})
            .shine(s.colour, plus.w * 0.2);
    });
}

void drawPuffs(Stage& s, double opacity) {
    for (int i = 0; i < 16; ++i) {
        const double angle = s.dice.between(0, kTurn);
        const Point at = kCentre.towards(angle, s.dice.between(15, 52) * easeOut(s.time));
        s.canvas.glow(Box::around(at, 50 + 44 * s.time), s.colour.darker(s.dice.between(0, 0.35)).faded(opacity));
    }
}

void poison(Stage& s) {
    drawPuffs(s, 0.6);
    stream(s, 10, [&](double age, double across) {
        const Box bubble = Box::around({across * 60, 55 - age * 125}, 24 * swell(age));
        s.canvas.ellipse(bubble).fill(s.colour.faded(0.55)).stroke(s.colour.lighter(0.6), 1.5);
        s.canvas.circle(bubble.at(0.35, 0.32), bubble.w * 0.12).fill(kWhite);
    });
}

void smoke(Stage& s) {
    drawPuffs(s, 0.85);
}

void shockwave(Stage& s) {
    for (const double lag : {0.0, 0.2, 0.4}) {
        // Each ring waits for its lag. At time 0.5 the radii are about 74, 53 and 21, and later
        // rings are fainter.
        if (s.time > lag) {
            s.canvas.circle(kCentre, 90 * easeOut(s.time - lag)).shine(s.colour.faded(1 - lag), 5 * (1.1 - s.time));
        }
    }
    flyingSparks(s, 8);
}

// Falls from -80 to 80 while drifting 48 to the left. glyphPlaces uses the same course, so glyphs
// fall along with the drops.
Point raindrop(double age, double across) {
    return {across * 62 + 24 - age * 48, -80 + age * 160};
}

void rain(Stage& s) {
    stream(s, 12, [&](double age, double across) {
        // The tail is where the drop was 0.3 earlier. Its limit of -0.1 lies before the start, so
        // that even a newborn drop has a streak with some length for the gradient.
        const Point head = raindrop(age, across), tail = raindrop(std::max(-0.1, age - 0.3), across);
        s.canvas.line({tail, head}).stroke(Paint::along(tail, head, {s.colour.faded(0), s.colour.lighter(0.3)}), 4.5);
        s.canvas.glint(head, 8 + 9 * age, s.colour);
    });
}

void beam(Stage& s) {
    const Box shaft = Box::around({0, -14}, 24 + 100 * swell(s.time), 172);
    s.canvas.rectangle(shaft).fill(
        Paint::across(shaft, {s.colour.faded(0), s.colour.faded(0.7), kWhite, s.colour.faded(0.7), s.colour.faded(0)}));
    // Softens the upper and lower ends of the shaft. It has to come before the ring and the
    // sparks, which are meant to stay whole.
    s.canvas.keep(Paint::down(shaft, {kBlack.faded(0), kBlack, kBlack, kBlack, kBlack, kBlack.faded(0)}));
    drawFloorRing(s, 60 + 100 * easeOut(s.time));
    flyingSparks(s, 8);
}

void drawChevrons(Stage& s, double direction) {
    s.canvas.glow(kWhole, s.colour.faded(0.35));
    stream(s, 5, [&](double age, double across) {
        // Direction 1 moves the tip from -62 down to 78, and -1 mirrors that. The arms and the
        // second chevron trail behind by the same sign.
        const Point tip{across * 58, direction * (age * 140 - 62)};
        const double size = 19 * swell(age);
        for (const double y : {tip.y, tip.y - direction * size}) {
            s.canvas.line({{tip.x - size, y - direction * size}, {tip.x, y}, {tip.x + size, y - direction * size}})
                .shine(s.colour, size * 0.22);
        }
    });
}

void rise(Stage& s) {
    drawChevrons(s, -1);
}

void fall(Stage& s) {
    drawChevrons(s, 1);
}

void pop(Stage& s) {
    s.canvas.glow(Box::around(kCentre, 200 * easeOut(s.time * 2)), s.colour.faded(0.7));
    flyingSparks(s, 12);
}

void shield(Stage& s) {
    const Box dome = kWhole.inset(14 + 2 * std::sin(s.time * kTurn));
    s.canvas.ellipse(dome)
        .fill(Paint::outwards(dome,
                              {s.colour.faded(0.03), s.colour.faded(0.06), s.colour.faded(0.16), s.colour.faded(0.55)}))
        .shine(s.colour, 2);
    // Angles run clockwise from the right, so 0.56 to 0.68 of a turn puts the reflection at the
    // upper left.
    s.canvas.arc(dome.inset(13), kTurn * 0.56, kTurn * 0.68).stroke(kWhite.faded(0.7), 5);
    for (const double share : {0.0, 1 / 3.0, 2 / 3.0}) {
        // Each glint covers a third of the circle per loop and ends where the next one began, so
        // three of them seem to circle without a break.
        s.canvas.glint(kCentre.towards((s.time / 3 + share) * kTurn, dome.w / 2), 12, s.colour);
    }
}

void swirl(Stage& s) {
    s.canvas.glow(kWhole, s.colour.faded(0.55));
    constexpr int kArms = 4;
    for (int arm = 0; arm < kArms; ++arm) {
        std::vector<Point> blade;
        for (int i = -30; i < 30; ++i) {
            const double t = std::abs(i) / 30.0;
            // Goes in along one edge and out along the other, as in drawCut. The term t * 4 bends
            // the arm back by up to 4 radians. A loop turns the wheel by one arm, a quarter turn,
            // after which it looks the same.
            blade.push_back(
                kCentre.towards((arm + s.time) * kTurn / kArms - t * 4, 6 + 84 * t + (i < 0 ? 13 * swell(t) : 0)));
        }
        s.canvas.polygon(blade).fill(Paint::outwards(kWhole, {kWhite, s.colour.lighter(0.5), s.colour.faded(0.7)}));
    }
}

void portal(Stage& s) {
    s.canvas.glow(kWhole, s.colour.darker(0.7));
    swirl(s);
    s.canvas.circle(kCentre, 88).shine(s.colour, 3);
}

void missile(Stage& s) {
    const Point head{48, 0};
    for (const double width : {40.0, 26.0, 12.0}) {
        // Three nested wedges, each narrower and lighter than the last, build a hot core. They
        // share the tail at -98 and the tip at 62.
        s.canvas.polygon({{-98, 0}, {head.x, -width}, {head.x + 14, 0}, {head.x, width}})
            .fill(Paint::along({-98, 0}, {head.x + 14, 0},
                               {s.colour.faded(0), s.colour.faded(0.3), s.colour.lighter(1 - width / 40).faded(0.6),
                                s.colour.faded(0.2)}));
    }
    stream(s, 10, [&](double age, double across) {
        s.canvas.glint({head.x - age * 135, across * 38}, 11 * swell(age), s.colour);
    });
    s.canvas.glow(Box::around(head, 102, 130), s.colour);
    s.canvas.glow(Box::around(head, 66, 80), kWhite);
}

void aura(Stage& s) {
    drawFloorRing(s, 160 + 6 * std::sin(s.time * kTurn));
    stream(s, 14, [&](double age, double across) {
        const Point at{across * 76, 58 - age * 120};
        s.canvas.glow(Box::around(at, 9, 70), s.colour.lighter(0.3).faded(swell(age)));
        s.canvas.glint(at, 6 * swell(age), s.colour);
    });
}

void twinkle(Stage& s) {
    stream(s, 9, [&](double age, double across) {
        // Rolls the height inside the callback, after the roll stream makes for across. Both
        // happen for every thing in each frame, so the places hold still.
        s.canvas.glint({across * 74, s.dice.between(-74, 74)}, 24 * swell(age), s.colour);
    });
}

Point satellite(double turns) {
    return {74 * std::cos(turns * kTurn), 46 * std::sin(turns * kTurn)};
}

void orbit(Stage& s) {
    for (const double share : {0.0, 1 / 3.0, 2 / 3.0}) {
        // Draws the trail from its far end, 0.18 of a turn back, so that the large head comes last
        // and lies on top.
        for (int lag = 9; lag >= 0; --lag) {
            s.canvas.glint(satellite(s.time / 3 + share - lag * 0.02), lag == 0 ? 20 : 11 - lag, s.colour);
        }
    }
}

void glow(Stage& s) {
    s.canvas.glow(kWhole.inset(4 - 4 * swell(s.time)), s.colour.faded(0.75 + 0.25 * swell(s.time)));
    s.canvas.glow(kWhole.inset(50), s.colour.lighter(0.7).faded(0.6));
}

void rays(Stage& s) {
    constexpr int kRays = 14;
    const Paint light = Paint::outwards(kWhole, {s.colour.lighter(0.8), s.colour.faded(0.6), s.colour.faded(0)});
    for (int i = 0; i < kRays; ++i) {
        // Wide and narrow rays alternate, so the pattern repeats only after two steps. That is why
        // a loop turns it by 2 * time and not by one ray.
        const double angle = (i + 2 * s.time) * kTurn / kRays, half = i % 2 == 0 ? 0.13 : 0.07;
        s.canvas.polygon({kCentre, kCentre.towards(angle - half, 102), kCentre.towards(angle + half, 102)}).fill(light);
    }
    s.canvas.glow(kWhole.inset(30), s.colour.lighter(0.4).faded(0.8));
}

void ring(Stage& s) {
    s.canvas.circle(kCentre, 86)
        .fill(Paint::outwards(kWhole, {s.colour.faded(0), s.colour.faded(0.08), s.colour.faded(0.4)}))
        .shine(s.colour, 3.6 + 1.2 * swell(s.time));
    for (int i = 0; i < 6; ++i) {
        const double angle = (i + s.time) * kTurn / 6;
        s.canvas.arc(kWhole.inset(32), angle, angle + 0.65).shine(s.colour.faded(0.8), 1.8);
    }
}

void shadow(Stage& s) {
    s.canvas.glow(kWhole, s.colour.faded(0.7));
}

/// Two comets that chase each other round the border. Drawn unstretched, so that it fits any frame.
void sparkle(Canvas& canvas, const Layer& layer) {
    const Colour colour = layer.tint(kLight);
    const double size = std::min(canvas.box().shortSide() * 0.11, 18.0);
    const Box box = canvas.box().inset(size);
    canvas.rounded(box, size * 0.6).shine(colour.faded(0.55), size * 0.18);
    for (const double half : {0.0, 0.5}) {
        for (int lag = 23; lag >= 0; --lag) {
            // Turns a share of the lap into a distance along the border. Half the phase is enough:
            // after one loop each comet stands where the other one started. The tail reaches back
            // 23 * 0.008, about 0.18 of a lap.
            const double run = wrap(layer.phase / 2 + half - lag * 0.008) * 2 * (box.w + box.h);
            const auto covered = [run](double from, double side) { return std::clamp((run - from) / side, 0.0, 1.0); };
            // Clockwise from the top left: the first terms carry the comet right and down, the
            // second ones left and up again. On a box of 100 by 50, a run of 175 gives x = 1 -
            // 0.25 and y = 1 - 0, a point on the bottom edge.
            const Point at = box.at(covered(0, box.w) - covered(box.w + box.h, box.w),
                                    covered(box.w, box.h) - covered(2 * box.w + box.h, box.h));
            if (lag == 0) {
                canvas.glint(at, size, colour);
            } else {
                canvas.glow(Box::around(at, size * (1.5 - lag * 0.045)), colour.lighter(0.5).faded(0.8));
            }
        }
    }
}

/// Where an effect carries the layer's glyph.
std::vector<Box> glyphPlaces(const std::string& style, double time) {
    if (style == "missile") {
        // The same point as the head in missile; move both together.
        return {Box::around({48, 0}, 84, 130)};
    }
    std::vector<Box> places;
    if (style == "orbit" || style == "rain") {
        for (const double share : {0.0, 1 / 3.0, 2 / 3.0}) {
            const Point at =
                style == "orbit" ? satellite(time / 3 + share) : raindrop(wrap(time + share), share * 3 - 1);
            places.push_back(Box::around(at, 40, style == "orbit" ? 80 : 40));
        }
        return places;
    }
    const bool springs = style == "pop" || style == "burst";
    // Springing glyphs overshoot: about 79 at time 0.1, about 131 at 0.33, then a steady 110 from
    // 0.5 on.
    return {Box::around(kCentre, springs ? 110 * easeOut(time * 3) + 24 * swell(time * 2) : 100)};
}

enum class Plays { Once, Looping };

// Wraps a draw function into the common frame of an effect; draw, colour and plays are template
// arguments, so every pairing is a plain function of its own. A play that runs once sees times
// from 0.1 to 1, a loop the bare phase.
template <void (*draw)(Stage&), const Colour& colour, Plays plays>
void effect(Canvas& canvas, const Layer& layer) {
    // A single play starts a little way in, so that its first frame already shows something.
    const double time = plays == Plays::Once ? 0.1 + 0.9 * layer.phase : layer.phase;
    const Box box = canvas.box();
    const Point scale{box.w / kWhole.w, box.h / kWhole.h};
    cairo_save(canvas.context());
    // The order counts: the origin is moved to the middle in canvas units before the scale
    // applies. Save and restore enclose the stretch so that it does not reach the glyph and the
    // caption.
    cairo_translate(canvas.context(), box.w / 2, box.h / 2);
    cairo_scale(canvas.context(), scale.x, scale.y);
    Stage stage{canvas, layer.tint(colour), time, Dice(layer.seed())};
    draw(stage);
    cairo_restore(canvas.context());
    for (const Box place : glyphPlaces(layer.style, time)) {
        // Maps a place by hand now that the stretch is gone. On a canvas of 200 by 100 the central
        // 100 by 100 place becomes a box of 100 by 50 around (100, 50).
        const Point centre{box.w / 2 + place.centre().x * scale.x, box.h / 2 + place.centre().y * scale.y};
        drawGlyph(canvas, layer.glyph, Box::around(centre, place.w * scale.x, place.h * scale.y), {.shadow = false});
    }
    drawCaption(canvas, layer, box.inset(box.w * 0.1, box.h * 0.33), {.colour = kGold, .gilded = true});
    if (plays == Plays::Once) {
        // Full strength up to a time of about 0.68, then fading to about 0.11 at time 1. It comes
        // last so that glyph and caption fade too.
        canvas.keep(kBlack.faded(std::min(1.0, (1.04 - time) * 2.8)));
    }
}

template <void (*draw)(Stage&), const Colour& colour>
const Style kOnce{effect<draw, colour, Plays::Once>};
template <void (*draw)(Stage&), const Colour& colour>
const Style kLooping{effect<draw, colour, Plays::Looping>};

}  // namespace

// glyphPlaces compares layer.style with missile, orbit, rain, pop and burst, so renaming one of
// these takes a change there as well. sparkle stands without the wrapper because it works in
// canvas units.
Styles effectStyles() {
    return {{"slash", kOnce<slash, kCyan>},
            {"claw", kOnce<claw, kRed>},
            {"burst", kOnce<burst, kOrange>},
            {"fire", kOnce<fire, kOrange>},
            {"ice", kOnce<ice, kCyan>},
            {"lightning", kOnce<lightning, kLight>},
            {"heal", kOnce<heal, kLeaf>},
            {"poison", kOnce<poison, kPurple>},
            {"shockwave", kOnce<shockwave, kLight>},
            {"rain", kOnce<rain, kCyan>},
            {"beam", kOnce<beam, kLight>},
            {"smoke", kOnce<smoke, kSilver>},
            {"rise", kOnce<rise, kLeaf>},
            {"fall", kOnce<fall, kRed>},
            {"pop", kOnce<pop, kLight>},
            {"shield", kLooping<shield, kCyan>},
            {"swirl", kLooping<swirl, kCyan>},
            {"missile", kLooping<missile, kOrange>},
            {"aura", kLooping<aura, kLight>},
            {"twinkle", kLooping<twinkle, kLight>},
            {"flame", kLooping<flame, kOrange>},
            {"orbit", kLooping<orbit, kLight>},
            {"portal", kLooping<portal, kPurple>},
            {"glow", kLooping<glow, kLight>},
            {"rays", kLooping<rays, kLight>},
            {"ring", kLooping<ring, kLight>},
            {"shadow", kLooping<shadow, kBlack>},
            {"sparkle", {sparkle}}};
}

}  // namespace tavik::painter
