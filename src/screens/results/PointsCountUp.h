#pragma once

#include "engine/graphics/Label.h"
#include "framework/services/LoopedSound.h"

namespace marevane {

class GameManager;

/// The level points of a race, counted up in step with the level bar. It waits while the level popup is open.
class PointsCountUp : public engine::Node {
public:
    static engine::Ref<PointsCountUp> create(float fontSize) { return engine::make<PointsCountUp>(fontSize); }

    explicit PointsCountUp(float fontSize);
    bool init() override;
    void update(float seconds) override;

    void start(int points);
    /// Its left edge is at this node's position.
    const engine::Label& label() const { return *label_; }

private:
    void showPoints(int points);

    GameManager& race_;
    engine::Ref<engine::Label> label_;
    LoopedSound ticks_;
    int toCount_ = 0;
    float duration_ = 0;
    float elapsed_ = 0;
};

}  // namespace marevane
