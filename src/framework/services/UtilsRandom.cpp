/*
 * Turns draws from the director's generator into ranges and names, one draw per value, so adding
 * or removing a call shifts the results of those after it.
 */
#include "engine/app/Director.h"
#include "engine/core/Random.h"
#include "framework/data/Json.h"
#include "framework/data/SaveHelper.h"
#include "framework/services/Utils.h"

namespace marevane {
namespace {

// A 32-bit draw divided by this lies from 0 to just below 1.
constexpr double kRandomValues = 0x1p32;

std::uint32_t draw() {
    return engine::Director::getInstance().random().next();
}

}  // namespace

float Utils::getRandInRange(float a, float b) {
    if (a == b) return a;
    return static_cast<float>(a + (static_cast<double>(b) - a) * (draw() / kRandomValues));
}

int Utils::getRandInRange(int a, int b) {
    if (b <= a) return a;
    // In 64 bits, because the full int range holds 2^32 values. From 3 to 5 the count is 3, and a
    // draw of 7 gives 3 + 1 = 4.
    const std::int64_t count = std::int64_t{b} - a + 1;
    return static_cast<int>(a + draw() % count);
}

std::vector<std::string> Utils::generateRandomNames(int count) {
    const Json::Value file = SaveHelper::getJsonValueFromFile("name_list.json", FileLocation::Resources);
    const Json::Value& list = json::elements(file);
    std::vector<std::string> names;
    if (list.empty()) return names;
    for (int i = 0; i < count; ++i) names.push_back(json::asString(list[draw() % list.size()]));
    return names;
}

std::string Utils::generateRandomName() {
    const std::vector<std::string> names = generateRandomNames(1);
    return names.empty() ? std::string() : names.front();
}

}  // namespace marevane
