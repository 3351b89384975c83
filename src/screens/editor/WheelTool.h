#pragma once

#include "engine/input/Input.h"
#include "race/rover/Rover.h"

namespace marevane {

class DrawingBoard;

/// One touch's work on a rover's wheels: it brings a new one, or moves, removes or resizes one.
class WheelTool {
public:
    WheelTool(DrawingBoard& board, Rover& rover) : board_(board), rover_(rover) {}

    /// The share of the engine that is left over by so many wheels.
    static float powerLeft(int wheels) { return 0.92f - 0.08f * static_cast<float>(wheels); }

    /// False when there is no wheel at that point.
    bool grab(engine::Vec2 point);
    void move(const engine::Touch& touch);
    void drop(engine::Vec2 point);
    /// Puts back what was being dragged.
    void cancel();

private:
    enum class Job { Add, Move, Resize };

    bool touchesOutline(const engine::Node& wheel) const;
    int wheelCount() const { return static_cast<int>(rover_.gears.size()); }
    Gear& selected() const { return *rover_.gears[index_]; }
    void showWheelCount();

    DrawingBoard& board_;
    Rover& rover_;
    Job job_ = Job::Add;
    int index_ = 0;
    engine::Vec2 savedPosition_;
    float lastDistance_ = 0;  ///< From the selected wheel's centre to the finger.
};

}  // namespace marevane
