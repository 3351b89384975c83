/*
 * Keeps three planet sprites in fixed slots and moves each by its own fraction of the view's
 * movement, a higher slot faster. scroll() first estimates how far the planets reach to either
 * side, then drifts them and lets replace() swap one that has left the screen. show() fills a
 * slot's sprite and number together, so the two arrays agree. init() has to run before layOut()
 * and scroll(), which dereference the slots.
 */
#include "race/background/Planets.h"

#include <algorithm>

#include "engine/app/Director.h"
#include "framework/services/Utils.h"

namespace marevane {

using namespace engine;

namespace {

constexpr int kPlanetTag = 2;
constexpr Vec2 kFarthestParallax{0.15f, 0.1f};
constexpr float kParallaxPerSlot = 0.025f;

float lowestY() {
    return 0.75f * visibleCenter().y;
}

void drift(Node& planet, int slot, Vec2 delta) {
    // Slot 0 moves at 0.15 of the view's horizontal speed, slot 2 at 0.2.
    const float nearness = kParallaxPerSlot * slot;
    planet.translate({-(kFarthestParallax.x + nearness) * delta.x, 0});
    const float y = planet.getPositionY() - (kFarthestParallax.y + nearness) * delta.y;
    // A step that would leave the band is dropped whole, not clamped, so the planet keeps its
    // height.
    if (y >= lowestY() && y <= visibleSize().height) planet.setPositionY(y);
}

}  // namespace

bool Planets::init() {
    for (int slot = 0; slot < kPerZone; ++slot) show(slot, slot + 1);
    return true;
}

void Planets::layOut() {
    const Vec2 center = visibleCenter();
    for (int slot = 0; slot < kPerZone; ++slot) {
        const float y = Utils::getRandInRange(center.y, visibleSize().height);
        planets_[slot]->setPosition({(slot + 0.5f) * center.x, y});
    }
}

void Planets::scroll(Vec2 delta, int zone) {
    const float screenWidth = visibleSize().width;
    float right = -screenWidth / 2;
    float left = screenWidth / 2;
    for (const auto& planet : planets_) {
        const float x = planet->getPositionX();
        if (x > right) right = x + planet->getWidth() / 2;
        if (x < left) left = x - planet->getWidth() / 2;
    }

    // A newcomer waits until the others have made room at its edge.
    for (int slot = 0; slot < kPerZone; ++slot) {
        Sprite& planet = *planets_[slot];
        drift(planet, slot, delta);
        const float x = planet.getPositionX();
        const float radius = planet.getWidth() / 2;
        if (x < -radius && right < 0.75f * screenWidth) return replace(slot, zone, 1);
        if (x > screenWidth + radius && left > 0.25f * screenWidth) return replace(slot, zone, -1);
    }
}

void Planets::replace(int slot, int zone, float side) {
    planets_[slot]->removeFromParent();
    // Clearing the slot leaves at most two of the zone's three numbers taken, so the loop is able
    // to end; the planet that just left may come back.
    numbers_[slot] = 0;
    int number = 0;
    do {
        number = Utils::getRandInRange(kPerZone * (zone - 1) + 1, kPerZone * zone);
    } while (std::ranges::count(numbers_, number) > 0);
    show(slot, number);

    Sprite& planet = *planets_[slot];
    const float middleX = visibleCenter().x;
    // Just outside the edge: with a middle of 400 and a width of 100, side 1 gives 850 and side -1
    // gives -50.
    planet.setPosition({middleX + side * (middleX + planet.getWidth() / 2),
                        Utils::getRandInRange(lowestY(), visibleSize().height)});
}

void Planets::show(int slot, int number) {
    numbers_[slot] = number;
    planets_[slot] = add(Sprite::create("planet_" + std::to_string(number) + ".png"));
    planets_[slot]->setName("PLANET_" + std::to_string(number));
    planets_[slot]->setTag(kPlanetTag);
}

}  // namespace marevane
