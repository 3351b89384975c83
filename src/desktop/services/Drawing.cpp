/*
 * Builds boxes and discs from thick segments with round ends, so the rounding needs no curves of
 * its own.
 */
#include "desktop/services/Drawing.h"

namespace marevane::desktop {

using namespace engine;

// Fills the middle and runs a segment along each of its four sides. The radius may be at most half
// the shorter side, or low would pass high.
void drawRoundedBox(DrawNode& canvas, const Rect& box, Color color, float radius) {
    const Vec2 low = box.origin + Vec2{radius, radius};
    const Vec2 high{box.maxX() - radius, box.maxY() - radius};
    canvas.drawSolidRect(low, high, color);
    for (const Vec2 corner : {Vec2{low.x, high.y}, Vec2{high.x, low.y}}) {
        canvas.drawSegment(low, corner, radius, color);
        canvas.drawSegment(corner, high, radius, color);
    }
}

void drawDisc(DrawNode& canvas, Vec2 center, float radius, Color color) {
    // A segment without length is just its two round ends.
    canvas.drawSegment(center, center, radius, color);
}

Ref<DrawNode> makeRoundedBox(Size size, Color color) {
    auto box = DrawNode::create();
    box->setContentSize(size);
    drawRoundedBox(*box, {{}, size}, color);
    return box;
}

}  // namespace marevane::desktop
