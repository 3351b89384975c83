#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/input/Input.h"
#include "monkey/Journal.h"
#include "monkey/Ledger.h"

namespace marevane::test {

/// Two fingers, each taking one step of its gesture a frame, and the keys. The ledger checks every event.
class Hand {
public:
    Hand(Journal& journal, Ledger& ledger) : journal_(journal), ledger_(ledger) {}

    /// Puts a free finger on the first point; it lifts on the last. Nothing happens when none is free.
    void trace(const std::vector<engine::Vec2>& path);
    void tap(engine::Vec2 point, int frames = 1);
    void press(engine::Key key);
    void step();

    bool isIdle() const { return paths_[0].empty() && paths_[1].empty(); }
    /// The fingers are gone, and the game is not told.
    void forget() { paths_ = {}; }

private:
    Journal& journal_;
    Ledger& ledger_;
    std::array<std::deque<engine::Vec2>, 2> paths_;  ///< What each finger has yet to cover.
};

}  // namespace marevane::test
