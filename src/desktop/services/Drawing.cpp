#include "desktop/services/Drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace marevane::desktop {

using namespace engine;

void drawRoundedBox(DrawNode& canvas, const Rect& box, Color color, float radius) {
    constexpr int kStepsPerCorner = 8;
    constexpr float kQuarterTurn = 90 * kRadiansPerDegree;
    const Vec2 cornerCenters[] = {{box.maxX() - radius, box.maxY() - radius},
                                  {box.minX() + radius, box.maxY() - radius},
                                  {box.minX() + radius, box.minY() + radius},
                                  {box.maxX() - radius, box.minY() + radius}};
    std::vector<Vec2> outline;
    for (int corner = 0; corner < std::ssize(cornerCenters); ++corner) {
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            const float angle = (corner + static_cast<float>(step) / kStepsPerCorner) * kQuarterTurn;
            outline.push_back(cornerCenters[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    const Vec2 middle = box.origin + box.size.center();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        canvas.drawTriangle(middle, outline[i], outline[(i + 1) % outline.size()], color);
    }
}

void drawDisc(DrawNode& canvas, Vec2 center, float radius, Color color) {
    canvas.drawSegment(center, center, radius, color);
}

Ref<DrawNode> makeRoundedBox(Size size, Color color) {
    auto box = DrawNode::create();
    box->setContentSize(size);
    drawRoundedBox(*box, {{}, size}, color);
    return box;
}

void shrinkToWidth(Label& label, float width) {
    label.setScale(label.getWidth() > width ? width / label.getWidth() : 1);
}

}  // namespace marevane::desktop
