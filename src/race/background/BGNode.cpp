/*
 * Draws the sky in layers that scroll with the camera's moves. On each frame update first settles
 * the zone, then measures the move and passes it to the layers, and last stores the camera's
 * position for the next frame. The race's checkpoint is compared with zone_, while isReset_
 * follows the look; after a game over the two can differ.
 */
#include "race/background/BGNode.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "framework/Look.h"
#include "framework/services/AudioManager.h"
#include "race/background/BGTerrain.h"
#include "race/background/Meteorites.h"
#include "race/background/Planets.h"
#include "race/background/Starfield.h"
#include "race/control/GameManager.h"

namespace marevane {

using namespace engine;

namespace {

constexpr float kFlashFadeSeconds = 0.05f;
constexpr float kFlashHoldSeconds = 0.1f;

}  // namespace

Ref<BGNode> BGNode::create() {
    return make<BGNode>();
}

BGNode::BGNode() : race_(GameManager::getInstance()) {}

bool BGNode::init() {
    setName("BACKGROUND");
    flash_ = add(makeFill(visibleSize(), kWhite, 0), 100);
    flash_->setAnchorPoint({});
    gradient_ = add(make<Sprite>(), 1);
    gradient_->setAnchorPoint({});
    terrain_ = add(BGTerrain::create(), 5);
    terrain_->loadGround(0);
    stars_ = add(make<Starfield>(), 2);
    planets_ = add(make<Planets>(), 3);
    meteorites_ = add(make<Meteorites>(), 4);

    showZone(1);
    setPositions();
    scheduleUpdate();
    return true;
}

void BGNode::update(float seconds) {
    followZone();
    const Vec2 delta = getDeltaPos();
    stars_->scroll(delta);
    planets_->scroll(delta, zone_);
    terrain_->scroll(delta);
    meteorites_->step(seconds, delta, race_.state);
    lastCamera_ = race_.getPosition();
}

void BGNode::setPositions() {
    stars_->layOut();
    planets_->layOut();
}

Vec2 BGNode::getDeltaPos() {
    const Vec2 delta = lastCamera_ - race_.getPosition();
    // With the centre at x = 500, a move of 125 or more counts as a jump.
    if (delta.length() < 0.25f * visibleCenter().x) return delta;
    setPositions();
    return {};
}

void BGNode::followZone() {
    const bool running = race_.state == ScreenState::Racing && race_.raceMode == RaceMode::SinglePlayer;
    if (running && race_.getCheck() > zone_) {
        flashTo(race_.getCheck());
    } else if (showsFirstZone(race_.state) && !isReset_) {
        // isReset_ lets this run once, not on every frame spent in a menu.
        flashTo(1);
    } else if (running && zone_ == 1 && !isReset_) {
        // A replay straight from the results lands here: zone_ is 1 already but the look is not,
        // and it changes without flash or sound.
        showZone(1);
        isReset_ = true;
    }
    // The results keep the last zone's look, until a replay or a menu takes it back.
    if (race_.state == ScreenState::GameOver) zone_ = 1;
}

void BGNode::flashTo(int zone) {
    // Both fields change now, not with the look, or the frames in between would start further
    // flashes.
    zone_ = zone;
    isReset_ = zone == 1;
    playSound("fx_check.mp3", 0.8f);
    // The swap comes when the white is fully in, and the hold hides it.
    run(after(kFlashFadeSeconds, [this, zone] { showZone(zone); }));
    flash_->run(sequence(fadeIn(kFlashFadeSeconds), delay(kFlashHoldSeconds), fadeOut(kFlashFadeSeconds)));
}

void BGNode::showZone(int zone) {
    terrain_->setCheck(zone);
    gradient_->setTexture("bg_gradient_" + std::to_string(zone) + ".png");
    // Stretched upward only for a screen that is taller than the picture.
    const Size screen = visibleSize();
    // A screen of 1200 over a picture of 1000 gives 1.2, one of 800 gives 1. The inner max avoids
    // dividing by 0 when the picture has no height.
    gradient_->setScale(screen.width, std::max(screen.height / std::max(gradient_->getHeight(), 1.0f), 1.0f));
}

}  // namespace marevane
