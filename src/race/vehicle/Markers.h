#pragma once

#include <array>

#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"
#include "race/vehicle/WarningBlink.h"

namespace marevane {

class GameManager;
class Rover;

/// What tells a participant apart: a pointer with its distance, its owner's flag and its name. While the
/// rover is off the screen a side pointer stands at the edge instead.
class Markers {
public:
    Markers(const Rover& rover, GameManager& race);

    void addToRace();
    void remove();
    /// False once removed.
    bool exist() const { return exist_; }

    /// Follows the rover, and blinks when it is about to lose.
    void step(float seconds);
    void show() { setShown(true); }
    void endWarning();

    void hide();
    void fadeIn();
    /// Removes them afterwards.
    void fadeOut();

    const engine::Ref<engine::Sprite> pointer;
    const engine::Ref<engine::Sprite> sidePointer;
    const engine::Ref<engine::Sprite> flag;
    const engine::Ref<engine::Label> nameLabel;
    const engine::Ref<engine::Label> distanceLabel;

private:
    std::array<engine::Node*, 5> all() const;
    bool isAtEdge() const;
    engine::Node& activeMarker() const { return isAtEdge() ? *sidePointer : *pointer; }
    void setAtEdge(bool atEdge);
    void setShown(bool shown);

    void placePointers();
    void placeLabelsAbove();
    void placeLabelsBeside();
    void showDistance();
    void blink(float seconds);

    const Rover& rover_;
    GameManager& race_;
    WarningBlink blink_;
    bool exist_ = true;
};

}  // namespace marevane
