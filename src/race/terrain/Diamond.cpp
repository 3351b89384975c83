/*
 * A picture with a static body that can be taken once per life. Taking it closes it to further
 * takes at once and starts an animation that ends by removing the node; one left behind is removed
 * by update instead.
 */
#include "race/terrain/Diamond.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/graphics/Sprite.h"
#include "engine/physics/PhysicsBody.h"
#include "framework/services/AudioManager.h"
#include "race/Collision.h"
#include "race/control/GameManager.h"

namespace marevane {

using namespace engine;

Ref<Diamond> Diamond::create() {
    return make<Diamond>();
}

Diamond::Diamond() : race_(GameManager::getInstance()) {}

bool Diamond::init() {
    setName("DIAMOND");
    const auto image = add(Sprite::create(kDiamondPicture));
    const auto body = PhysicsBody::createStatic();
    body->addBox(image->getContentSize());
    body->setAllMasks(CollisionCategory::kDiamond);
    setPhysicsBody(body);
    scheduleUpdate();
    return true;
}

bool Diamond::take() {
    if (!available_ || !race_.isRacing()) return false;
    available_ = false;
    playSound("fx_diamond.wav", 0.15f);
    run(moveBy(0.5f, {0, 0.25f * visibleCenter().y}, Ease::SineOut));
    // This runs beside the rise above and removes the node after 0.3 seconds, so the rise of 0.5
    // seconds is cut short.
    run(sequence(scaleTo(0.05f, 1.1f), scaleTo(0.25f, 0), removeSelf()));
    return true;
}

void Diamond::update(float /*seconds*/) {
    const bool inRace = race_.state == ScreenState::Racing || race_.state == ScreenState::ContinueOffer;
    // During a race a taken diamond is left to the removal at the end of its animation.
    if (!available_ && inRace) return;
    if (convertToWorldSpace({}).x < -visibleCenter().x) removeFromParent();
}

}  // namespace marevane
