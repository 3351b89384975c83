/*
 * Draws the dialogs' pictures from triangles, discs and segments, with y pointing up and later
 * shapes covering earlier ones. Each maker starts from a rounded box in the night colour and draws
 * or adds its shapes on it. The heap and the text well stand still, while the rover's movement is
 * left to actions that start when it is made.
 */
#include "desktop/services/Pictures.h"

#include "desktop/services/Dialog.h"
#include "desktop/services/Drawing.h"
#include "engine/actions/Actions.h"
#include "framework/Look.h"

namespace marevane::desktop {

using namespace engine;

namespace {

constexpr float kWidth = Dialog::kInnerWidth;

constexpr Color kAmberLight{255, 224, 130};
constexpr Color kAmber{255, 190, 66};
constexpr Color kAmberDark{232, 142, 40};

constexpr float kGroundHeight = 56;
constexpr float kWheelRadius = 14;

/// `radius` is half its width.
void drawDiamond(DrawNode& canvas, Vec2 center, float radius) {
    // Corners are given in units of the radius. At radius 56 the tip lies 50.4 below the center
    // and the crown 44.8 above it.
    const auto at = [&](float x, float y) { return center + Vec2{x, y} * radius; };
    const Vec2 tip = at(0, -0.9f), crown = at(0, 0.8f);
    const Vec2 left = at(-1, 0.3f), innerLeft = at(-0.4f, 0.3f), topLeft = at(-0.55f, 0.8f);
    const Vec2 right = at(1, 0.3f), innerRight = at(0.4f, 0.3f), topRight = at(0.55f, 0.8f);

    // Every three points make a triangle. These fan out from the tip and cover the whole outline,
    // so the lighter and darker facets must be drawn after them.
    const Vec2 body[] = {tip, left, topLeft, tip, topLeft, topRight, tip, topRight, right};
    const Vec2 lit[] = {left, innerLeft, topLeft, innerLeft, innerRight, crown, innerRight, right, topRight};
    canvas.drawTriangles(body, kAmber);
    canvas.drawTriangles(lit, kAmberLight);
    canvas.drawTriangle(tip, innerRight, right, kAmberDark);
}

void drawSky(DrawNode& canvas) {
    constexpr Vec2 kStars[] = {{44, 206},  {98, 158},  {150, 218}, {214, 176}, {262, 212},
                               {330, 166}, {372, 220}, {418, 184}, {566, 214}, {552, 132}};
    constexpr Vec2 kPlanet{484, 180};
    for (const Vec2 star : kStars) drawDisc(canvas, star, 1.5f, kPaleTeal);
    drawDisc(canvas, kPlanet, 32, kAmberDark);
    // The smaller disc sits up and to the left, but within the dark one (27 + 4.2 < 32), which
    // leaves a shadow at the lower right.
    drawDisc(canvas, kPlanet + Vec2{-3, 3}, 27, kAmber);
}

void drawGround(DrawNode& canvas) {
    struct Peak {
        float x, halfWidth, height;
    };
    // The order is that of drawing, not of x: the peak at 230 overlaps its neighbours at 90 and
    // 400 and has to come after them.
    constexpr Peak kPeaks[] = {{90, 90, 62}, {400, 80, 48}, {230, 120, 92}, {510, 90, 66}};
    for (const auto& [x, halfWidth, height] : kPeaks) {
        const Vec2 top{x, kGroundHeight + height};
        const Vec2 rightFoot{x + halfWidth, kGroundHeight};
        canvas.drawTriangle({x - halfWidth, kGroundHeight}, rightFoot, top, kTeal);
        // The shaded side starts a quarter of the half-width right of the middle. The peak at 230
        // spans 110 to 350 and is dark from 260 on.
        canvas.drawTriangle({x + halfWidth / 4, kGroundHeight}, rightFoot, top, kDarkTeal);
    }
    drawRoundedBox(canvas, {{}, {kWidth, kGroundHeight}}, kLightTeal);
    // Squares off the upper corners of the rounded box, so that the ground meets both edges at
    // full height while its lower corners stay round.
    canvas.drawSolidRect({0, kCornerRadius}, {kWidth, kGroundHeight}, kLightTeal);
}

Ref<Node> makeWheel() {
    // The inner disc is 3 smaller, which leaves a rim of that width.
    constexpr float kSpoke = kWheelRadius - 3;
    auto wheel = DrawNode::create();
    drawDisc(*wheel, {}, kWheelRadius, kCyan);
    drawDisc(*wheel, {}, kSpoke, kNight);
    wheel->drawSegment({-kSpoke, 0}, {kSpoke, 0}, 1.5f, kCyan);
    wheel->drawSegment({0, -kSpoke}, {0, kSpoke}, 1.5f, kCyan);
    return wheel;
}

/// Its position is that of the middle axle.
Ref<Node> makeRover(float distance, float seconds) {
    constexpr Vec2 kHull[] = {{-46, 2}, {50, 2}, {42, 24}, {-46, 2}, {42, 24}, {-40, 28}};
    constexpr Vec2 kCabin[] = {{-6, 25}, {34, 23}, {20, 44}, {-6, 25}, {20, 44}, {0, 44}};
    auto rover = DrawNode::create();
    // The cabin reaches slightly below the hull's upper edge, so the hull is drawn second to hide
    // the seam.
    rover->drawTriangles(kCabin, kCyan);
    rover->drawTriangles(kHull, kWhite);
    rover->drawSegment({-28, 26}, {-34, 52}, 1.5f, kWhite);
    drawDisc(*rover, {-34, 52}, 4, kAmber);
    for (const float axle : {-33.0f, 0.0f, 33.0f}) {
        const auto wheel = rover->add(makeWheel());
        wheel->setPositionX(axle);
        // Rolls without slipping: distance over radius is the angle in radians. A distance of 88
        // is about one turn of a wheel of radius 14. The turn and the rover's move share their
        // duration and are both linear, so they stay in step.
        wheel->run(rotateBy(seconds, distance / kWheelRadius / kRadiansPerDegree));
    }
    rover->run(moveBy(seconds, {distance, 0}));
    return rover;
}

}  // namespace

// The radius shrinks by 11 per rank (56, 45, 34), so it stays positive up to rank 5.
Ref<Node> makeDiamondHeap(int rank) {
    constexpr Size kSize{kWidth, 160};
    constexpr float kLargestRadius = 56;
    constexpr float kRadiusStep = 11;
    constexpr float kGap = 14;
    auto heap = makeRoundedBox(kSize, kNight);
    // Outwards from the largest in the middle, with the same gap between any two neighbours.
    float radius = kLargestRadius;
    float offset = 0;
    drawDiamond(*heap, kSize.center(), radius);
    for (int away = 1; away <= rank; ++away) {
        // From center to center it is both radii plus the gap: 56 + 14 + 45 = 115 for the first
        // pair, and 45 + 14 + 34 = 93 more for the second.
        offset += radius + kGap + (radius - kRadiusStep);
        radius -= kRadiusStep;
        drawDiamond(*heap, kSize.center() + Vec2{-offset, 0}, radius);
        drawDiamond(*heap, kSize.center() + Vec2{offset, 0}, radius);
    }
    return heap;
}

Ref<Node> makeMoonscape(float seconds) {
    constexpr float kStartX = 70;
    auto picture = makeRoundedBox({kWidth, 240}, kNight);
    drawSky(*picture);
    drawGround(*picture);
    // The distance leaves the same margin of 70 at both ends. Raising the axles by a wheel's
    // radius sets the wheels on the ground.
    picture->add(makeRover(kWidth - 2 * kStartX, seconds))
        ->setPosition({kStartX, kGroundHeight + kWheelRadius});
    return picture;
}

Ref<Node> makeTextWell(const std::string& text) {
    constexpr Size kSize{kWidth, 60};
    auto well = makeRoundedBox(kSize, kNight);
    const auto label = well->add(makeLabel(text, 28, kCyan));
    label->setPosition(kSize.center());
    // Keeps a corner's radius free on either side, so a long path gets smaller instead of running
    // over the edge.
    shrinkToFit(*label, kSize.width - 2 * kCornerRadius);
    return well;
}

}  // namespace marevane::desktop
