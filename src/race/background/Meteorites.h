#pragma once

#include "engine/graphics/Sprite.h"
#include "race/RaceTypes.h"

namespace marevane {

/// Now and then, one meteorite across the sky.
class Meteorites : public engine::Node {
public:
    Meteorites();

    /// Stands still while the game is paused. `delta` is the view's movement.
    void step(float seconds, engine::Vec2 delta, ScreenState state);

private:
    void launch(bool audible);

    engine::Ref<engine::Sprite> meteorite_;
    engine::ActionPtr flight_;  ///< Stepped from here, so that it can pause.
    float interval_;
    float time_ = 0;
};

}  // namespace marevane
