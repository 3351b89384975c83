#pragma once

#include "engine/graphics/Sprite.h"
#include "framework/services/LoopedSound.h"

namespace marevane {

/// The flames and the roar of the speed and fly boosts. The flames point to the node's left.
class Jet : public engine::Node {
public:
    Jet(engine::Color tint, float distance);
    bool init() override;

    /// Shows a flame, or the other one once the last has had its time.
    void flicker();
    void burn(float seconds) { flameTimer_ -= seconds; }
    /// From the node to the flames' near end.
    void setDistance(float distance);

    /// The loop starts once the ignition sound is over.
    void startRoar();
    /// Hides the flames and ends the roar.
    void shutOff();

private:
    const engine::Ref<engine::Sprite> fire1_;
    const engine::Ref<engine::Sprite> fire2_;
    float flameTimer_ = 0.1f;
    LoopedSound jetLoopSound_;
};

}  // namespace marevane
