/*
 * Waits a random time of up to a minute, flies one sprite across the sky, then waits again. step()
 * is in one of two phases: with a sprite present it advances flight_ by hand and removes the
 * sprite at the flight's end; otherwise it counts time_ up to interval_ and calls launch(). The
 * next interval is drawn at launch, but its count starts only after the sprite is gone.
 */
#include "race/background/Meteorites.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "framework/services/AudioManager.h"
#include "framework/services/Utils.h"

namespace marevane {

using namespace engine;

namespace {

constexpr int kMeteoriteTag = 3;

float randomInterval() {
    return Utils::getRandInRange(0.5f, 60.0f);
}

struct Path {
    Vec2 from;
    Vec2 to;
};

/// From beyond an upper corner to beyond the opposite edge, low down.
Path randomPath() {
    const auto [width, height] = visibleSize();
    const auto upToAQuarter = [] { return Utils::getRandInRange(0.0f, 0.25f); };
    Path path{{-upToAQuarter() * width, (upToAQuarter() + 1) * height},
              {(upToAQuarter() + 1) * width, upToAQuarter() * height}};
    // Mirrors about half of the paths: on a width of 800, a start at x -100 becomes 900.
    if (Utils::getRandInRange(0, 100) > 50) {
        path.from.x = width - path.from.x;
        path.to.x = width - path.to.x;
    }
    return path;
}

}  // namespace

Meteorites::Meteorites() : interval_(randomInterval()) {}

void Meteorites::step(float seconds, Vec2 delta, ScreenState state) {
    if (isPaused(state)) return;
    if (meteorite_) {
        meteorite_->translate({0.25f * delta.x, -0.5f * delta.y});
        if (flight_->step(*meteorite_, seconds)) std::exchange(meteorite_, nullptr)->removeFromParent();
    } else if (time_ > interval_) {
        time_ = 0;
        interval_ = randomInterval();
        launch(state != ScreenState::Leaderboard);
    } else {
        time_ += seconds;
    }
}

void Meteorites::launch(bool audible) {
    const int kind = Utils::getRandInRange(1, 2);
    const float scale = kind == 1 ? 0.7f : 0.5f;
    const auto [from, to] = randomPath();
    meteorite_ = add(Sprite::create("meteorite_" + std::to_string(kind) + ".png"));
    meteorite_->setTag(kMeteoriteTag);
    meteorite_->setScale(scale);
    meteorite_->setPosition(from);
    // The height is taken as a drop, so a path falling to the right gives a positive angle: 300
    // across and 300 down make 45 degrees.
    meteorite_->setRotation(std::atan2(from.y - to.y, to.x - from.x) / kRadiansPerDegree);

    const float flightSeconds = Utils::getRandInRange(2.0f, 4.0f);
    const float shrinkSeconds = Utils::getRandInRange(1.5f, 3.5f);
    const float endScale = Utils::getRandInRange(0.4f, 0.6f) * scale;
    flight_ =
        together(moveTo(flightSeconds, to, Ease::SineOut), scaleTo(shrinkSeconds, endScale, Ease::SineOut));
    if (!audible) return;
    // A quicker flight sounds higher: 2 seconds give a pitch of 2, and 4 seconds a pitch of 1.
    const float pitch = (6 - flightSeconds) / 2;
    AudioManager::getInstance().playEffect("fx_meteorite.mp3", false, pitch, 0,
                                           Utils::getRandInRange(0.1f, 0.3f));
}

}  // namespace marevane
