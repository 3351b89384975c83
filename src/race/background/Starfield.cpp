/*
 * Builds four columns of seven stacked tiles and shifts the columns against the view's movement at
 * a tenth of its size. After each shift, scroll() carries whole columns across sideways and single
 * tiles up or down, so the same 28 sprites are reused without end.
 */
#include "race/background/Starfield.h"

#include "engine/app/Director.h"
#include "engine/graphics/Sprite.h"

namespace marevane {

using namespace engine;

namespace {

constexpr int kColumns = 4;
constexpr int kRows = 7;
constexpr int kLowestRow = -2;
/// A tile wraps round once it is this many rows from the screen's bottom.
constexpr int kWrapRows = 4;
constexpr float kParallax = 0.1f;
constexpr int kColumnTag = 1;

/// The jump that brings `value` back between the two limits.
float wrap(float value, float low, float high, float period) {
    if (value < low) return period;
    return value > high ? -period : 0;
}

}  // namespace

bool Starfield::init() {
    for (int i = 0; i < kColumns; ++i) {
        const auto column = add(Node::create());
        column->setTag(kColumnTag);
        for (int row = 0; row < kRows; ++row) {
            // The column takes the size of one tile, not of the stack; scroll() relies on that for
            // its periods.
            column->setContentSize(column->add(Sprite::create("bg_pattern.png"))->getContentSize());
        }
    }
    return true;
}

void Starfield::layOut() {
    float x = 0;
    for (const auto& column : getChildren()) {
        column->setPosition({x, 0});
        x += column->getWidth();
        int row = kLowestRow;
        for (const auto& tile : column->getChildren()) tile->setPosition({0, row++ * tile->getHeight()});
    }
}

void Starfield::scroll(Vec2 delta) {
    const float screenWidth = visibleSize().width;
    for (const auto& column : getChildren()) {
        column->translate(delta * -kParallax);
        const auto [x, y] = column->getPosition();
        const auto [width, height] = column->getContentSize();
        column->translate({wrap(x, -screenWidth / 2, 1.5f * screenWidth, kColumns * width), 0});
        for (const auto& tile : column->getChildren()) {
            const float reach = kWrapRows * height;
            // Columns do not wrap vertically, so their y is added to the tile's. With tiles 200
            // high, one at 810 drops by 1400 to -590.
            tile->translate({0, wrap(tile->getPositionY() + y, -reach, reach, kRows * height)});
        }
    }
}

}  // namespace marevane
