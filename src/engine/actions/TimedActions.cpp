// The actions that take a set time.

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Sixty frames of a rounded 1/60 s must end an action of one second, and not the sixty-first.
constexpr double kTimeTolerance = 1e-5;

// Maps time to progress, both from 0 to 1. Halfway through, SineIn has reached about 0.29, SineOut
// about 0.71, and SineInOut 0.5.
float eased(Ease ease, float t) {
    constexpr float kPi = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::SineIn:
            return 1 - std::cos(t * kPi / 2);
        case Ease::SineOut:
            return std::sin(t * kPi / 2);
        case Ease::SineInOut:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::Linear:
            break;
    }
    return t;
}

/// Exactly `to` at 1.
Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

/// Shows a change at `progress`, from 0 to exactly 1.
using Tween = std::function<void(Node&, float progress)>;

// Runs a tween over a set duration. The tween is made from the node at the first step and dropped
// by `rewind`.
class Timed final : public Action {
public:
    /// `begin` reads the node at the first step and says how to change it from there.
    Timed(float duration, Ease ease, std::function<Tween(const Node&)> begin)
        : begin_(std::move(begin)), duration_(duration), ease_(ease) {}

    std::optional<double> step(Node& target, double seconds) override {
        // Waiting until now lets an action in a sequence start from where the earlier ones left
        // the node.
        if (!tween_) tween_ = begin_(target);
        elapsed_ += seconds;
        // A duration of zero fails this test and goes straight to the end, so the division below
        // is not reached with it.
        if (elapsed_ + kTimeTolerance < duration_) {
            tween_(target, eased(ease_, static_cast<float>(elapsed_ / duration_)));
            return std::nullopt;
        }
        // Passes 1 itself, so that neither the easing nor the clock's rounding shows in the final
        // value.
        tween_(target, 1);
        // An action of 0.5 s that has reached 0.52 s gives back 0.02 s. One that ended early
        // within the tolerance would give a negative time, hence the floor of 0.
        return std::max(elapsed_ - duration_, 0.0);
    }

    void rewind() override {
        // The next step reads the node afresh, so a repeated `moveBy` goes on from where it
        // stopped instead of jumping back.
        tween_ = nullptr;
        elapsed_ = 0;
    }

private:
    std::function<Tween(const Node&)> begin_;
    Tween tween_;
    double duration_;
    double elapsed_ = 0;
    Ease ease_;
};

// Any difference between the node's position and the one set last is another's doing, and is
// collected in `pushed`. On a move from 0 to 100, a push of 10 after the halfway point makes 50
// into 60; the move then ends at 110. Two moves at once add up in the same way.
Tween moveTween(Vec2 from, Vec2 to) {
    return [from, to, last = from, pushed = Vec2{}](Node& node, float progress) mutable {
        pushed += node.getPosition() - last;
        last = mix(from, to, progress) + pushed;
        node.setPosition(last);
    };
}

}  // namespace

ActionPtr moveBy(float seconds, Vec2 offset, Ease ease) {
    return std::make_unique<Timed>(seconds, ease, [offset](const Node& node) {
        return moveTween(node.getPosition(), node.getPosition() + offset);
    });
}

ActionPtr moveTo(float seconds, Vec2 position, Ease ease) {
    return std::make_unique<Timed>(
        seconds, ease, [position](const Node& node) { return moveTween(node.getPosition(), position); });
}

ActionPtr scaleTo(float seconds, float scale, Ease ease) {
    return scaleTo(seconds, Vec2{scale, scale}, ease);
}

ActionPtr scaleTo(float seconds, Vec2 scale, Ease ease) {
    return std::make_unique<Timed>(seconds, ease, [scale](const Node& start) {
        // Sets the scale from its own start and end, so unlike a move it overwrites what others do
        // to the scale meanwhile.
        return [from = Vec2{start.getScaleX(), start.getScaleY()}, scale](Node& node, float progress) {
            const Vec2 now = mix(from, scale, progress);
            node.setScale(now.x, now.y);
        };
    });
}

ActionPtr rotateBy(float seconds, float degrees) {
    return std::make_unique<Timed>(seconds, Ease::Linear, [degrees](const Node& start) {
        return [from = start.getRotation(), degrees](Node& node, float progress) {
            node.setRotation(from + degrees * progress);
        };
    });
}

ActionPtr fadeTo(float seconds, int opacity) {
    return std::make_unique<Timed>(seconds, Ease::Linear, [opacity](const Node& start) {
        return [from = start.getOpacity(), opacity](Node& node, float progress) {
            // The cast drops the fraction of the change: from 255 to 0, halfway is -127.5, cut to
            // -127, which gives 128. At 1 the change is whole, and the end exact.
            node.setOpacity(from + static_cast<int>(static_cast<float>(opacity - from) * progress));
        };
    });
}

// Starts from the present opacity, so a node that is to appear out of nothing must be set to 0
// first.
ActionPtr fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

ActionPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

// The tween does nothing; what counts is the time taken and the rest handed on.
ActionPtr delay(float seconds) {
    return std::make_unique<Timed>(seconds, Ease::Linear, [](const Node&) { return [](Node&, float) {}; });
}

}  // namespace engine
