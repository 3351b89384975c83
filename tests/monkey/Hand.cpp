/*
 * Plays gestures into the game's input one point a frame. trace() puts a finger down and queues
 * its path, and step(), called once a frame, moves it along and lifts it at the end. Each touch
 * down, lift and key press is followed by an audit of the ledger.
 */
#include "monkey/Hand.h"

#include "engine/app/Director.h"
#include "engine/input/InputDispatcher.h"

namespace marevane::test {

using namespace engine;

namespace {

InputDispatcher& input() {
    return Director::getInstance().input();
}

}  // namespace

// The path needs at least one point, since path[0] is read at once.
void Hand::trace(const std::vector<Vec2>& path) {
    const int finger = paths_[0].empty() ? 0 : 1;
    if (!paths_[finger].empty()) return;
    paths_[finger].assign(path.begin(), path.end());
    journal_.note("finger {} down at {:.0f}, {:.0f}", finger, path[0].x, path[0].y);
    input().touchBegan(path[0], finger);
    ledger_.audit();
}

void Hand::tap(Vec2 point, int frames) {
    // Equal points send no moves, so tap(p, 3) goes down now, rests for two steps and lifts on the
    // third.
    trace(std::vector<Vec2>(frames, point));
}

void Hand::press(Key key) {
    journal_.note("key {}", static_cast<int>(key));
    input().keyPressed(key);
    input().keyReleased(key);
    ledger_.audit();
}

void Hand::step() {
    for (const int finger : {0, 1}) {
        std::deque<Vec2>& path = paths_[finger];
        if (path.empty()) continue;
        const Vec2 here = path.front();
        path.pop_front();
        if (path.empty()) {
            journal_.note("finger {} up at {:.0f}, {:.0f}", finger, here.x, here.y);
            input().touchEnded(here, finger);
            // Only a lift passes its point on, as that is where coins may have been spent.
            ledger_.audit(here);
        } else if (path.front() != here) {
            input().touchMoved(path.front(), finger);
        }
    }
}

}  // namespace marevane::test
