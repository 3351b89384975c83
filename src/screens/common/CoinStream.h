#pragma once

#include <functional>
#include <vector>

#include "framework/services/LoopedSound.h"
#include "screens/common/FlyingCoin.h"

namespace marevane {

/// Diamonds that fly, one after another, into a screen's coin counter. The screen steps it.
class CoinStream {
public:
    explicit CoinStream(engine::Node& screen, std::function<void()> onLastArrival = {})
        : screen_(screen), onLastArrival_(std::move(onLastArrival)) {}

    /// Sends `diamonds` off within about `seconds`, at most one a frame. Those still in the air fly on.
    void launch(engine::Vec2 from, int diamonds, float seconds);
    bool isLaunching() const { return toLaunch_ > 0; }
    /// Every diamond shrinks away from now on.
    void vanish() { vanishing_ = true; }

    void update(float seconds);

private:
    void launchOne();
    void coinArrivedCallback();

    engine::Node& screen_;
    std::function<void()> onLastArrival_;
    std::vector<engine::Ref<FlyingCoin>> inFlight_;
    LoopedSound jingle_;

    engine::Vec2 from_;
    int toLaunch_ = 0;
    int toArrive_ = 0;
    float interval_ = 0;
    float timer_ = 0;
    bool vanishing_ = false;
};

}  // namespace marevane
