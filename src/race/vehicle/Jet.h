#pragma once

#include "engine/audio/AudioPlayer.h"
#include "engine/graphics/Sprite.h"

namespace marevane {

class AudioManager;

/// The flames and the roar of the speed and fly boosts. The flames point to the node's left.
class Jet : public engine::Node {
public:
    Jet(engine::Color tint, float distance);
    ~Jet() override;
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
    void stopRoar();

    const engine::Ref<engine::Sprite> fire1_;
    const engine::Ref<engine::Sprite> fire2_;
    const engine::Weak<AudioManager> audio_;  ///< May go first when the game ends.
    float flameTimer_ = 0.1f;
    engine::SoundId jetLoopSound_ = 0;
};

}  // namespace marevane
