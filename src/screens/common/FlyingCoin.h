#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace marevane {

/// A diamond that bursts away from its start and then homes in on its target. Its owner steps it.
class FlyingCoin : public engine::Node {
public:
    using Arrival = std::function<void(FlyingCoin& coin)>;

    /// Also adds the diamond to `parent`, in whose coordinates it flies.
    static engine::Ref<FlyingCoin> create(engine::Node& parent, engine::Vec2 start, engine::Vec2 target,
                                          Arrival onArrival);

    FlyingCoin(engine::Vec2 target, Arrival onArrival);
    bool init() override;

    /// One frame's flight, however long the frame took.
    void update(float seconds) override;
    bool hasArrived() const { return phase_ == Phase::Arrived; }
    /// The diamond flies on unseen.
    void shrinkAway();
    void remove();

private:
    enum class Phase { Burst, Homing, Arrived };

    void burst();
    void home();
    void advance();

    engine::Vec2 target_;
    Arrival onArrival_;
    engine::Ref<engine::Node> sprite_;
    Phase phase_ = Phase::Burst;

    float heading_ = 0;  ///< Radians, clockwise from the y axis.
    float speed_ = 0;    ///< Points a frame.
    float maxSpeed_ = 0;
    float burstDecay_ = 0;
    float acceleration_ = 0;
    float accelerationGrowth_ = 0;
};

}  // namespace marevane
