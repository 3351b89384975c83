/*
 * Releases diamonds one at a time, steps those in the air and drops them once they arrive. Each
 * arrival is announced through the notification centre and counted down, until the last one stops
 * the looping sound and calls the owner back.
 */
#include "screens/common/CoinStream.h"

#include "engine/app/Director.h"
#include "engine/core/NotificationCenter.h"
#include "framework/platform/GameEvents.h"

namespace marevane {

using namespace engine;

namespace {

/// From the top right corner of the screen to where the diamonds end, on the coin counter.
constexpr Vec2 kTargetInset{90, 65};

}  // namespace

void CoinStream::launch(Vec2 from, int diamonds, float seconds) {
    if (diamonds < 1) return;
    from_ = from;
    // Diamonds of the previous launch that have not left yet are replaced, those in the air still
    // count: with 7 to arrive, 4 of them unlaunched, a launch of 5 gives 7 + 5 - 4 = 8.
    toArrive_ += diamonds - toLaunch_;
    toLaunch_ = diamonds;
    interval_ = seconds / diamonds;
    timer_ = 0;
}

void CoinStream::update(float seconds) {
    if (isLaunching()) {
        timer_ += seconds;
        if (timer_ >= interval_) launchOne();
    }
    for (const auto& coin : inFlight_) {
        if (vanishing_) coin->shrinkAway();
        coin->update(seconds);
    }
    // Erased only after the loop, since arrivals happen inside update() while the vector is being
    // walked.
    std::erase_if(inFlight_, [](const auto& coin) { return coin->hasArrived(); });
}

void CoinStream::launchOne() {
    timer_ = 0;
    --toLaunch_;
    const auto [width, height] = visibleSize();
    inFlight_.push_back(FlyingCoin::create(screen_, from_, Vec2{width, height} - kTargetInset,
                                           [this](FlyingCoin&) { coinArrivedCallback(); }));
}

void CoinStream::coinArrivedCallback() {
    NotificationCenter::getInstance().post(GameEvents::kCoinArrived);
    if (--toArrive_ > 0) {
        if (!jingle_.isPlaying()) jingle_.play("fx_diamond_loop.wav", 0.16f);
        return;
    }
    jingle_.stop();
    if (onLastArrival_) onLastArrival_();
    playSound("fx_diamond.wav", 0.1f);
}

}  // namespace marevane
