/*
 * Makes rover records from a size and a few wheel positions, and wraps a record as a backend user.
 * The named designs differ only in the numbers they pass on.
 */
#include "support/RoverDesigns.h"

#include "framework/data/Json.h"

namespace marevane::test {

using namespace engine;

RoverRecord ovalRover(Size size, const std::vector<float>& wheels, float wheelSize) {
    constexpr int kCorners = 24;
    constexpr Vec2 kEditorCenter{640, 360};
    // Maps fractions of the half-size to editor points: (1, 0) at a width of 560 becomes x 640 +
    // 280 = 920.
    const auto onOval = [size, kEditorCenter](float x, float y) {
        return kEditorCenter + Vec2{x * size.width / 2, y * size.height / 2};
    };

    RoverRecord rover;
    rover.name = "Oval";
    for (int i = 0; i < kCorners; ++i) {
        const float angle = 360 * kRadiansPerDegree * i / kCorners;
        rover.body.push_back(onOval(std::cos(angle), std::sin(angle)));
    }
    rover.draw = rover.body;
    // The root puts the wheel on the lower half of the outline: x 0.8 gives y -0.6, which at a
    // height of 260 is 78 below the centre. Fractions beyond -1 or 1 have no such point and give
    // NaN.
    for (const float x : wheels) rover.gears.push_back({onOval(x, -std::sqrt(1 - x * x)), wheelSize});
    return rover;
}

RoverRecord plainRover() {
    return ovalRover({560, 260}, {-0.8f, -0.3f, 0.3f, 0.8f}, 1);
}

RoverRecord goodRover() {
    return ovalRover({820, 200}, {-0.95f, -0.35f, 0.35f, 0.95f}, 1.4f);
}

RoverRecord badRover() {
    return ovalRover({300, 420}, {-0.4f, 0.4f}, 1);
}

Json::Value userWith(const std::string& id, const Json::Value& rover, int cups, int level) {
    Json::Value progress;
    progress["Tarvels"].append(rover);
    progress["best_rover"] = rover;
    progress["user"]["cups"] = cups;
    progress["user"]["level"] = level;

    Json::Value user;
    user["id"] = id;
    user["country"] = "it";
    user["custom_field2"] = "true";
    // The progress goes in as text, so a reader has to parse this field a second time.
    user["custom"] = json::write(progress);
    return user;
}

}  // namespace marevane::test
