/*
 * Computes angles, a normal density and easing values without state, the easings going from start
 * at elapsed 0 to start + change at elapsed = duration, which must not be 0.
 */
#include <cmath>
#include <numbers>

#include "framework/services/Utils.h"

namespace marevane {

using engine::Vec2;
using std::numbers::pi;

float Utils::convertToDegrees(float radians) {
    return static_cast<float>(radians * 180 / pi);
}

float Utils::convertToRadians(float degrees) {
    return static_cast<float>(degrees * pi / 180);
}

float Utils::collisionAngleBetweenPointAandPointBinDegrees(Vec2 a, Vec2 b, bool inDegrees) {
    // Taking a - b and adding half a turn moves atan2's range to 0 and up: from (0, 0) to (1, 0)
    // it is -90 + 180 = 90 degrees. Equal points give 180.
    const auto angle = static_cast<float>(std::atan2(a.x - b.x, a.y - b.y) + pi);
    return inDegrees ? convertToDegrees(angle) : angle;
}

float Utils::shortestAngleDistance(float a, float b) {
    // Sine and cosine drop whole turns: from 350 to 10 degrees the difference of -340 becomes 20.
    return std::atan2(std::sin(b - a), std::cos(b - a));
}

double Utils::getGaussianProbability(double mean, double sigma, double x) {
    return std::exp(-(x - mean) * (x - mean) / (2 * sigma * sigma)) / (std::sqrt(2 * pi) * sigma);
}

float Utils::sineEaseIn(float elapsed, float start, float change, float duration) {
    return static_cast<float>(start + (change - change * std::cos(elapsed / duration * pi / 2)));
}

float Utils::sineEaseOut(float elapsed, float start, float change, float duration) {
    return static_cast<float>(start + change * std::sin(elapsed / duration * pi / 2));
}

float Utils::sineEaseInOut(float elapsed, float start, float change, float duration) {
    return static_cast<float>(start - change / 2 * (std::cos(pi * elapsed / duration) - 1));
}

}  // namespace marevane
