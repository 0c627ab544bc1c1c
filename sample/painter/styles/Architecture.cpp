/*
 * Draws buildings and pieces of landscape: halls, platforms, rocks, floating islands, trees and
 * bridges. The table at the end ties each style name to its drawing function, which fits its
 * shapes to the canvas's box, mostly as shares of its width and height, with y growing downwards.
 * Shapes are painted from back to front, so the order of the calls decides what hides what. Crag,
 * island and tree take their irregularities from one Dice seeded by the layer, so an added or
 * moved roll changes everything rolled after it.
 */
#include "painter/Dice.h"
#include "painter/styles/Style.h"

namespace tavik::painter {
namespace {

constexpr Colour kTimber = rgb(0xb8382c);
constexpr Colour kStone = rgb(0xd8d0c4);
constexpr Colour kRock = rgb(0x8c7468);
constexpr Colour kGrass = rgb(0x84c05c);
constexpr Colour kLamplight = rgb(0xffd27a);
constexpr Colour kEdge = kInk.faded(0.7);

/// Points along a curve, for shares from 0 to 1.
template <class Curve>
std::vector<Point> trace(Curve curve, int steps = 24) {
    std::vector<Point> points;
    // Both ends are included, so 24 steps give 25 points. The curve is called once for each point
    // from 0 to 1, in that order, which matters for curves that roll dice.
    for (int i = 0; i <= steps; ++i) {
        points.push_back(curve(static_cast<double>(i) / steps));
    }
    return points;
}

void append(std::vector<Point>& outline, const std::vector<Point>& more) {
    outline.insert(outline.end(), more.begin(), more.end());
}

/// A tiled roof with upturned eaves. `ridge` is the share of the width that its top takes.
void drawRoof(Canvas& canvas, Box box, double ridge, Colour colour) {
    // `side` runs from -1 to 1 along the eave, `down` from the ridge to the eave.
    const auto tile = [=](double side, double down) {
        // The fifth power leaves the eave nearly level and turns up only its corners: halfway out
        // it rises by 0.42 / 32, about 1% of the height, and at the very end by 42%.
        const double lift = 0.42 * std::pow(std::abs(side) * down, 5);
        // The slope is hollow, since the width grows slowly at first. With a ridge of 0.36 the
        // roof is only about 0.53 of its full width halfway down.
        return box.at(0.5 + side / 2 * (ridge + (1 - ridge) * std::pow(down, 1.9)), down - lift);
    };
    const auto eave = trace([&](double t) { return tile(2 * t - 1, 1); });
    // Down the left slope, along the eave to the right, then up the right slope, so the points go
    // round the roof once without crossing.
    auto outline = trace([&](double t) { return tile(-1, t); });
    append(outline, eave);
    append(outline, trace([&](double t) { return tile(1, 1 - t); }));
    canvas.polygon(outline)
        .stroke(kEdge, 2.5)
        .fill(Paint::down(box, {colour.lighter(0.3), colour, colour.darker(0.35)}));
    // A roof 100 wide gets 5 ribs on each side and one in the middle, 11 in all.
    const int ribs = static_cast<int>(box.w / 20);
    for (int i = -ribs; i <= ribs; ++i) {
        canvas.line(trace([&](double t) { return tile(static_cast<double>(i) / ribs, t); }, 8))
            .stroke(colour.darker(0.6).faded(0.35), 1.2);
    }
    // The eave and the ridge are trimmed alike. The wide dark stroke comes first, so the narrower
    // one on top leaves a thin dark border on both sides.
    for (const auto& trim : {eave, {tile(-1, 0), tile(1, 0)}}) {
        canvas.line(trim).stroke(kEdge, 5.5).stroke(kRim, 3.2);
        for (const Point end : {trim.front(), trim.back()}) {
            canvas.circle({end.x, end.y - 2}, 3.2).stroke(kEdge, 1.6).fill(kRim.lighter(0.3));
        }
    }
}

void drawPillar(Canvas& canvas, Box box) {
    canvas.rectangle(box)
        .stroke(kEdge, 1.6)
        .fill(Paint::across(box, {kTimber, kTimber.lighter(0.25), kTimber.darker(0.4)}));
}

void drawLattice(Canvas& canvas, Box box) {
    canvas.rounded(box, 3).fill(Paint::down(box, {kLamplight.lighter(0.4), kLamplight.mix(kOrange, 0.5)}));
    canvas.stroke(kBrown, 2);
    // Two bars each way divide the window into nine panes.
    for (const double share : {1.0 / 3, 2.0 / 3}) {
        canvas.line({box.at(share, 0), box.at(share, 1)}).stroke(kBrown, 1.2);
        canvas.line({box.at(0, share), box.at(1, share)}).stroke(kBrown, 1.2);
    }
}

/// Pillars, and unless it is open, walls with lit windows between them.
void drawStorey(Canvas& canvas, Box box, int bays, bool open, bool door) {
    const double bay = box.w / bays;
    if (!open) {
        canvas.rectangle(box).fill(Paint::down(box, {kPaper.darker(0.5), kPaper, kPaper.lighter(0.3)}));
        for (int i = 0; i < bays; ++i) {
            const Box panel = Box{box.x + i * bay, box.y, bay, box.h}.inset(bay * 0.22, 0);
            // The middle bay of a storey with a door reaches down to the floor; the other windows
            // stop at 0.74. With an even number of bays the door is right of the middle: bay 2 of
            // 0 to 3.
            drawLattice(canvas, panel.rows(0.34, door && i == bays / 2 ? 1 : 0.74));
        }
    }
    // One pillar more than there are bays, with the outer two centred on the edges of the walls.
    // The clamp keeps them visible in narrow bays: a bay of 20 would give 3.2 and gets 5.
    for (int i = 0; i <= bays; ++i) {
        drawPillar(canvas, Box::around({box.x + i * bay, box.centre().y}, std::clamp(bay * 0.16, 5.0, 18.0), box.h));
    }
    // Painted last, to cover the tops of the pillars, and 6 wider than the walls on each side.
    const Box beam = box.rows(0, open ? 0.13 : 0.22).inset(-6, 0);
    canvas.rectangle(beam).stroke(kEdge, 1.4).fill(Paint::down(beam, {kTimber.darker(0.7), kTimber.darker(0.15)}));
}

void drawLantern(Canvas& canvas, Point hook) {
    // The body spans 8 to 26 below the hook. The cord runs on to 33, so it shows above the body as
    // a string and below it as a tassel.
    const Box body = Box::around({hook.x, hook.y + 17}, 15, 18);
    canvas.glow(body.inset(-14), kLamplight.faded(0.6));
    canvas.line({hook, {hook.x, hook.y + 33}}).stroke(kRim, 1.5);
    canvas.ellipse(body).stroke(kEdge, 1.2).fill(Paint::outwards(body, {kLamplight, kOrange, kRed}));
}

void drawSteps(Canvas& canvas, Box box, int steps, Colour colour) {
    for (int i = 0; i < steps; ++i) {
        // The lowest step has the full width, and each one above it is narrower by 5% of the box
        // on both sides.
        const Box step = box.rows(1.0 * i / steps, (i + 1.0) / steps).inset(box.w * 0.05 * (steps - 1 - i), 0);
        canvas.rounded(step, 2).stroke(kEdge, 1.6).fill(Paint::down(step, {colour.lighter(0.4), colour.darker(0.25)}));
    }
}

void hall(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box().inset(7, 2);
    const int storeys = static_cast<int>(layer.number("storeys", 1));
    const int bays = static_cast<int>(layer.number("bays", 3));
    // One or two storeys use 0.24, and taller halls taper less per storey. With four it is 0.12,
    // so the top one is 0.64 of the full width; however many there are, it stays above 0.52.
    const double taper = std::min(0.24, 0.48 / storeys);
    const double plinth = 16, spire = 18;
    const double height = (box.h - plinth - spire) / storeys;
    // The share of the width limits the roof when storeys are tall and narrow, which would
    // otherwise make it too steep.
    const double roofHeight = std::min(height * 0.56, box.w * 0.3);
    const auto widthAt = [&](int storey) { return box.w * (1 - taper * storey); };
    const double middle = box.centre().x;

    canvas.line({{middle, box.y + 5}, {middle, box.y + spire}}).stroke(kEdge, 5).stroke(kRim, 3);
    canvas.circle({middle, box.y + 7}, 5).stroke(kEdge, 1.6).fill(kRim.lighter(0.3));
    drawSteps(canvas, Box::around({middle, box.y + box.h - plinth / 2}, box.w * 0.86, plinth), 2, kStone);
    // Storey 0 is the ground floor. Going upwards lets each storey stand in front of the roof
    // below it.
    for (int storey = 0; storey < storeys; ++storey) {
        const double top = box.y + spire + height * (storeys - 1 - storey), width = widthAt(storey);
        // The walls start a little above the eave, so the roof painted after them covers their top
        // edge, and they end exactly where the roof of the storey below begins.
        const Box walls{middle - width * 0.34, top + roofHeight * 0.85, width * 0.68, height - roofHeight * 0.85};
        const Box roof{middle - width / 2, top, width, roofHeight};
        drawStorey(canvas, walls, bays, layer.has("open"), storey == 0);
        // Hung before the roof is painted, so that the roof can cover the hooks.
        if (storey == 0) {
            drawLantern(canvas, roof.at(0.06, 0.8));
            drawLantern(canvas, roof.at(0.94, 0.8));
        }
        // The ridge of a lower roof is 0.72 of the width of the storey above, just more than the
        // 0.68 that its walls take, so those walls rest on it. The top roof narrows to 0.36.
        drawRoof(canvas, roof, storey + 1 < storeys ? 0.72 * widthAt(storey + 1) / width : 0.36, layer.tint(kJade));
    }
}

void dais(Canvas& canvas, const Layer& layer) {
    constexpr int kTiers = 3;
    const Box box = canvas.box().inset(2);
    const Colour colour = layer.tint(kStone);
    const double riser = box.h * 0.13;
    // From the bottom tier up, at 1, 0.8 and 0.6 of the full size, so each tier covers the middle
    // of the one below.
    for (int tier = 0; tier < kTiers; ++tier) {
        const double share = 1 - 0.2 * tier;
        const Box top = Box::around(box.at(0.5, 0.56 - 0.17 * tier), box.w * share, box.h * 0.6 * share);
        canvas.ellipse(top.moved(0, riser)).stroke(kEdge, 2);
        // The side of the tier is a stack of ellipses one unit apart, painted from its foot up, so
        // no gaps show. A riser of 25.5 takes 26 of them.
        for (double drop = riser; drop > 0; --drop) {
            canvas.ellipse(top.moved(0, drop))
                .fill(Paint::across(top, {colour.darker(0.2), colour.darker(0.12), colour.darker(0.5)}));
        }
        canvas.ellipse(top).fill(Paint::down(top, {colour, colour.lighter(0.5)})).stroke(kRim.darker(0.15), 2);
    }
}

/// Shades a mass of rock as facets, lit from the left.
void drawFacets(Canvas& canvas, const std::vector<Point>& outline, Box box, Colour colour, Dice& dice) {
    canvas.polygon(outline).stroke(kEdge.faded(0.7), 2);
    // The fill and the clip still apply to the outline drawn above. The clip lets the facets below
    // run over the edge of the rock without showing there, and has to be undone at the end or
    // later shapes would be cut off too.
    canvas.fill(Paint::along(box.at(0.3, 0), box.at(0.6, 1), {colour.lighter(0.2), colour, colour.darker(0.45)}))
        .clip();
    // The number of facets follows the area: a box of 200 by 150 gets 60.
    for (int i = 0; i < box.w * box.h / 500; ++i) {
        const double across = dice.unit();
        const Point at = box.at(across, dice.between(-0.2, 0.9));
        const double half = dice.between(6, 20), length = dice.between(30, 80);
        // A facet is light with a chance that shrinks from left to right: at 0.2 of the width
        // about four in five are light, at 0.8 one in five.
        canvas.polygon({{at.x - half, at.y}, {at.x + half, at.y - half / 3}, {at.x + half / 4, at.y + length}})
            .fill(dice.unit() > across ? colour.lighter(0.5).faded(0.16) : colour.darker(0.7).faded(0.2));
    }
    canvas.unclip();
}

void crag(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box().inset(2);
    Dice dice(layer.seed());
    const auto outline = trace(
        [&](double t) {
            // The share of the height down to the crag's edge, 0 in the middle and 1 at both ends.
            // The roll can lower the peak by up to 0.22 but fades out towards the ends, which
            // therefore sit exactly on the bottom of the box.
            const double foot = std::pow(std::abs(2 * t - 1), 1.5);
            return box.at(t, foot + (1 - foot) * dice.between(0, 0.22));
        },
        14);
    drawFacets(canvas, outline, box, layer.tint(kRock), dice);
}

void island(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box().inset(3);
    const Box lawn = box.rows(0, layer.number("lawn", 0.4));
    // The rock starts at the middle of the lawn's height, where the lawn later hides its flat top,
    // and reaches the bottom of the box. It is 4 narrower on each side, so the grass overhangs.
    const Box root{box.x + 4, lawn.centre().y, box.w - 8, box.h - lawn.h / 2};
    Dice dice(layer.seed());
    const auto outline = trace(
        [&](double t) {
            // The crag's shape turned upside down: no depth at the ends, the most in the middle,
            // where a roll leaves 0.68 to all of it.
            const double depth = 1 - std::pow(std::abs(2 * t - 1), 1.7);
            return root.at(t, depth * dice.between(0.68, 1));
        },
        std::max(8, static_cast<int>(box.w / 20)));
    drawFacets(canvas, outline, root, kRock, dice);

    const Colour grass = layer.tint(kGrass);
    const auto onLawn = [&](double angle, double reach) {
        // A reach of 1 lies on the rim of the lawn's ellipse and 0 in its centre.
        return lawn.at(0.5 + reach / 2 * std::cos(angle), 0.5 + reach / 2 * std::sin(angle));
    };
    // Half a turn covers only the front rim, as y grows downwards. The step shrinks with the
    // width, so tufts lie about 8 apart on an island of any size and, being 15 wide, overlap into
    // a fringe.
    for (double angle = 0.1; angle < kTurn / 2; angle += 16 / box.w) {
        const double drip = dice.between(10, 30);
        canvas.ellipse(Box::around(onLawn(angle, 0.96), 15, drip).moved(0, drip * 0.2)).fill(grass.darker(0.38));
    }
    // Painted after the fringe, so that only the hanging ends of the tufts show below the rim.
    canvas.ellipse(lawn).fill(Paint::down(lawn, {grass.lighter(0.3), grass, grass.darker(0.16)}));
    for (int i = 0; i < lawn.w * lawn.h / 260; ++i) {
        const double angle = dice.between(0, kTurn);
        // The square root spreads the points evenly over the area; without it they would crowd in
        // the centre.
        const Point at = onLawn(angle, std::sqrt(dice.unit()) * 0.94);
        // Every fifth mark is a flower, and as multiples of five are even and odd in turn, the two
        // colours alternate.
        if (i % 5 == 0) {
            canvas.circle(at, 1.7).fill(i % 2 == 0 ? kCream : rgb(0xffb0c8));
        } else {
            canvas.line({{at.x - 2, at.y - 4}, at, {at.x + 2, at.y - 5}}).stroke(grass.darker(0.4).faded(0.35), 1.1);
        }
    }
}

/// A crown of leaves that fills the box: blobs from the shade underneath to the light on top. `grain` scales the
/// blobs, and more of them fill the crown as they shrink.
void drawCrown(Canvas& canvas, Box crown, Colour leaves, Dice& dice, double grain = 1) {
    struct Blob {
        Point at;
        double radius;
        Colour colour;
    };
    std::vector<Blob> blobs;
    // Each lighter level has smaller blobs, spreads less far and sits further up and to the left,
    // so the shade stays visible below and on the right.
    for (const double light : {0.0, 0.35, 0.7, 1.0}) {
        // The count grows as the area of a blob shrinks, which keeps the crown equally dense: 60
        // blobs a level at a grain of 1, and 166 at 0.6.
        for (int i = 0; i < static_cast<int>(60 / (grain * grain)); ++i) {
            const double angle = dice.between(0, kTurn), reach = std::sqrt(dice.unit()) * (0.4 - 0.1 * light);
            const Point at = crown.at(0.5 - 0.04 * light + reach * std::cos(angle),
                                      0.53 - 0.12 * light + reach * 0.9 * std::sin(angle));
            blobs.push_back({at, crown.shortSide() * grain * (0.1 - 0.05 * light),
                             leaves.darker(0.3).mix(leaves.lighter(0.45), light)});
        }
    }
    // A dark rim round the whole crown, and each blob lit from above, so that a large tree reads as leaves.
    const double rim = 1 + crown.shortSide() * grain * 0.012;
    // All rims come before all blobs, so they merge into one outline. Painted blob by blob, they
    // would draw a ring round each.
    for (const Blob& blob : blobs) {
        canvas.circle(blob.at, blob.radius + rim).fill(leaves.darker(0.62));
    }
    for (const Blob& blob : blobs) {
        // The middle of the gradient is moved up and to the left of the blob, where the light
        // comes from.
        const Box lit = Box::around({blob.at.x - blob.radius * 0.3, blob.at.y - blob.radius * 0.35}, blob.radius * 2.8);
        canvas.circle(blob.at, blob.radius)
            .fill(Paint::outwards(lit, {blob.colour.lighter(0.16), blob.colour, blob.colour.darker(0.14)}));
    }
}

/// A bough along a curve in the box's shares, tapering from `from` to `to` times the box's width, lit on its left.
template <class Curve>
void drawBough(Canvas& canvas, Box box, Curve curve, double from, double to) {
    constexpr int kSteps = 24;
    struct Pass {
        Colour colour;
        double share;  // of the width
        double shift;  // sideways, in widths
    };
    const Colour bark = kBrown.darker(0.25);
    // Each pass runs the whole length before the next starts: a dark edge, the bark, then a narrow
    // light strip. That strip spans 0.07 to 0.37 of the width left of the middle, inside the
    // bark's 0.42.
    for (const auto& [colour, share, shift] :
         std::array<Pass, 3>{{{kInk.faded(0.6), 1.0, 0.0}, {bark, 0.84, 0.0}, {bark.lighter(0.3), 0.3, -0.22}}}) {
        for (int i = 0; i < kSteps; ++i) {
            const double t = static_cast<double>(i) / kSteps, next = static_cast<double>(i + 1) / kSteps;
            // A stroke has a single width, so the taper is made of 24 short strokes. From 0.13 to
            // 0.09, the width halfway along is 0.11.
            const double width = box.w * std::lerp(from, to, t);
            const Point a = box.at(curve(t).x, curve(t).y), b = box.at(curve(next).x, curve(next).y);
            canvas.line({{a.x + shift * width, a.y}, {b.x + shift * width, b.y}}).stroke(colour, width * share);
        }
    }
}

/// A broad old tree whose trunk parts low into two boughs, each with its own crown under a canopy, so that
/// whatever stands in the fork is framed by the tree and hides nothing of it that tells it is a tree.
void drawForkedTree(Canvas& canvas, Box box, Colour leaves, Dice& dice) {
    canvas.glow(box.rows(0.9, 1).inset(box.w * 0.08, 0), kInk.faded(0.45));
    const auto curve = [](Point from, Point bend, Point to) {
        // A quadratic Bézier curve, which starts at `from`, ends at `to` and is only pulled
        // towards `bend`. The points are captured by value because the returned curve outlives the
        // parameters.
        return [=](double t) {
            const double u = 1 - t;
            return Point{u * u * from.x + 2 * u * t * bend.x + t * t * to.x,
                         u * u * from.y + 2 * u * t * bend.y + t * t * to.y};
        };
    };
    // Two roots, which thin out along the ground. `side` mirrors each shape about the middle of
    // the box, here and below.
    for (const double side : {-1.0, 1.0}) {
        drawBough(canvas, box, curve({0.5 + side * 0.04, 0.93}, {0.5 + side * 0.2, 0.99}, {0.5 + side * 0.34, 1.0}),
                  0.05, 0.012);
    }
    // On each side there is a main bough, an outer branch and an inner one that reaches back under
    // the canopy.
    for (const double side : {-1.0, 1.0}) {
        drawBough(canvas, box, curve({0.5 + side * 0.02, 0.9}, {0.5 + side * 0.2, 0.8}, {0.5 + side * 0.3, 0.36}),
                  0.075, 0.03);
        drawBough(canvas, box, curve({0.5 + side * 0.27, 0.56}, {0.5 + side * 0.37, 0.5}, {0.5 + side * 0.44, 0.38}),
                  0.022, 0.01);
        drawBough(canvas, box, curve({0.5 + side * 0.3, 0.4}, {0.5 + side * 0.22, 0.25}, {0.5 + side * 0.1, 0.2}),
                  0.025, 0.01);
    }
    // The trunk over the foot of the boughs, where they part.
    drawBough(canvas, box, curve({0.5, 0.99}, {0.5, 0.93}, {0.5, 0.86}), 0.13, 0.09);
    // The canopy first, so that the two crowns stand in front of it.
    drawCrown(canvas, {box.x + box.w * 0.22, box.y, box.w * 0.56, box.h * 0.36}, leaves.darker(0.15), dice, 0.6);
    // The crowns are centred at 0.17 and 0.83 and 0.36 wide, so the fork stays open between about
    // 0.35 and 0.65. They share the dice, so they are not mirror images.
    for (const double side : {-1.0, 1.0}) {
        const Point centre = box.at(0.5 + side * 0.33, 0.3);
        drawCrown(canvas, Box::around(centre, box.w * 0.36, box.h * 0.56), leaves, dice, 0.6);
    }
}

void tree(Canvas& canvas, const Layer& layer) {
    const Box box = canvas.box();
    const Colour leaves = layer.tint(kGreen.darker(0.1));
    Dice dice(layer.seed());
    if (layer.has("forked")) {
        return drawForkedTree(canvas, box, leaves, dice);
    }
    canvas.glow(box.rows(0.9, 1).inset(box.w * 0.15, 0), kInk.faded(0.5));
    // Three stems lean left, up and right. The cube keeps them together near the ground: halfway
    // up they have made only an eighth of their lean. They end at 0.43 of the height, behind the
    // crown painted after them, which reaches down to 0.72.
    for (const double reach : {-0.22, 0.03, 0.24}) {
        canvas
            .line(trace(
                [&](double t) { return box.at(0.5 + reach * t * t * t + 0.02 * std::sin(t * 6), 0.93 - 0.5 * t); }))
            .stroke(kBrown.darker(0.2), box.w * 0.06);
    }
    drawCrown(canvas, box.rows(0, 0.72), leaves, dice);
}

void bridge(Canvas& canvas, const Layer& /*layer*/) {
    const Box box = canvas.box().inset(5);
    // An arch whose ends lie at 0.95 of the height and whose middle rises to 0.5. The rail runs
    // 0.42 higher, so at the middle it is at 0.08, still inside the box.
    const auto deck = [&](double t) { return box.at(t, 0.95 - 1.8 * t * (1 - t)); };
    const auto rail = [&](double t) { return Point{deck(t).x, deck(t).y - box.h * 0.42}; };
    // A box 200 wide is divided into 10 gaps, which takes 11 posts.
    const int posts = static_cast<int>(box.w / 20);
    for (int i = 0; i <= posts; ++i) {
        const double t = static_cast<double>(i) / posts;
        canvas.line({deck(t), rail(t)}).stroke(kEdge, 4.5).stroke(kTimber, 3);
        canvas.circle({rail(t).x, rail(t).y - 3}, 2.4).fill(kRim);
    }
    // The rail and then the deck are painted over the posts, hiding their ends.
    canvas.line(trace(rail)).stroke(kEdge, 4.5).stroke(kTimber.lighter(0.15), 3);
    canvas.line(trace(deck)).stroke(kEdge, 9).stroke(kTimber.darker(0.15), 7).stroke(kRim, 1.2);
}

}  // namespace

// The string beside a function names the options it reads through number and has, so it has to
// change along with them. The tint and the seed are used without being listed.
Styles architectureStyles() {
    return {
        {"hall", {hall, "storeys bays open"}}, {"dais", {dais}},           {"crag", {crag}},
        {"island", {island, "lawn"}},          {"tree", {tree, "forked"}}, {"bridge", {bridge}},
    };
}

}  // namespace tavik::painter
