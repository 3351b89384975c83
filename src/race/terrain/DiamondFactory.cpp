/*
 * Works out positions for each shape and has `place` create a diamond at each. Distances are
 * multiples of the picture's size, so the shapes follow the picture. The ring and the rhombus
 * surround (0, 0), while the rectangle and the zigzag extend from it towards positive x.
 */
#include "race/terrain/DiamondFactory.h"

#include "engine/graphics/Sprite.h"

namespace marevane {

using namespace engine;

namespace {

constexpr int kChainLength = 10;

Size diamondSize() {
    return Sprite::create(kDiamondPicture)->getContentSize();
}

void place(DiamondFactory::Formation& formation, Vec2 position) {
    formation.emplace_back(Diamond::create())->setPosition(position);
}

}  // namespace

DiamondFactory::Formation DiamondFactory::createRect(int columns, int rows) {
    const Size size = diamondSize();
    Formation formation;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Columns touch, while rows leave a gap of half a height. A count of zero gives an
            // empty formation.
            place(formation, {column * size.width, row * size.height * 1.5f});
        }
    }
    return formation;
}

DiamondFactory::Formation DiamondFactory::createCirc(int radius) {
    const float distance = radius * diamondSize().width;
    Formation formation;
    float angle = 0;
    for (int i = 0; i < kChainLength; ++i) {
        place(formation, Vec2{std::cos(angle), std::sin(angle)} * distance);
        // Steps of 36 degrees put neighbours about 0.62 of the radius apart, or 1.24 widths for a
        // radius of 2.
        angle += 2 * std::numbers::pi_v<float> / kChainLength;
    }
    return formation;
}

DiamondFactory::Formation DiamondFactory::createRomb() {
    constexpr int kReach = 3;
    const Size size = diamondSize();
    Formation formation;
    for (int row = -kReach; row <= kReach; ++row) {
        const int rowReach = kReach - std::abs(row);
        // Steps of two stagger the rows, which hold 1, 2, 3, 4, 3, 2 and 1 diamonds, 16 in all.
        for (int column = -rowReach; column <= rowReach; column += 2) {
            place(formation, {column * size.width, row * size.height});
        }
    }
    return formation;
}

DiamondFactory::Formation DiamondFactory::createS() {
    const Size size = diamondSize();
    Formation formation;
    for (int i = 0; i < kChainLength; ++i) {
        place(formation, {i * size.width, (i % 2 == 0 ? 0.5f : -0.5f) * size.height});
    }
    return formation;
}

}  // namespace marevane
