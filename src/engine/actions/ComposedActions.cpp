// The actions that take no time, and those made of others.

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// A change made within a single step, which then counts as ended.
class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> change) : change_(std::move(change)) {}

    std::optional<double> step(Node& target, double seconds) override {
        // An earlier part of the same sequence may just have removed the node.
        if (target.isRunning()) change_(target);
        // Hands back the full time, so the next action of a sequence starts in the same frame.
        return seconds;
    }

    // There is no progress to forget: the change is simply made again at the next step.
    void rewind() override {}

private:
    std::function<void(Node&)> change_;
};

// Plays its actions one after another and passes on the time each leaves over, so no time is lost
// between them. With delays of 0.3 and 0.5 s, a step of 0.4 s ends the first and gives 0.1 s to
// the second.
class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {}

    std::optional<double> step(Node& target, double seconds) override {
        // An action still running empties `left` and ends the loop with `next_` in place. An empty
        // sequence returns the whole time.
        std::optional<double> left = seconds;
        while (left && next_ < actions_.size()) {
            left = actions_[next_]->step(target, *left);
            if (left) ++next_;
        }
        return left;
    }

    void rewind() override {
        next_ = 0;
        for (const auto& action : actions_) action->rewind();
    }

private:
    std::vector<ActionPtr> actions_;
    std::size_t next_ = 0;
};

// Gives each action the same time and remembers which have ended, so that those are not stepped
// again while the others go on.
class Together final : public Action {
public:
    explicit Together(std::vector<ActionPtr> actions)
        : actions_(std::move(actions)), ended_(actions_.size()) {}

    std::optional<double> step(Node& target, double seconds) override {
        std::optional<double> left = seconds;
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            if (ended_[i]) continue;
            const auto unused = actions_[i]->step(target, seconds);
            ended_[i] = unused.has_value();
            // The least unused time belongs to the last to end: in a step of 0.4 s, actions of 0.1
            // and 0.3 s leave 0.3 and 0.1 s, and the result is 0.1.
            left = std::min(left, unused);  // "Still running" orders before any number.
        }
        return left;
    }

    void rewind() override {
        ended_.assign(actions_.size(), false);
        for (const auto& action : actions_) action->rewind();
    }

private:
    // Must be declared before `ended_`, whose initializer reads its size.
    std::vector<ActionPtr> actions_;
    std::vector<bool> ended_;
};

class Forever final : public Action {
public:
    explicit Forever(ActionPtr action) : action_(std::move(action)) {}

    std::optional<double> step(Node& target, double seconds) override {
        // One step may hold several rounds. An action of 0.3 s stepped by 0.7 s ends twice, and
        // its third round begins with the remaining 0.1 s.
        while (const auto left = action_->step(target, seconds)) {
            action_->rewind();
            if (*left >= seconds) break;  // It takes no time: once a frame, not without end.
            seconds = *left;
        }
        // It does not report an end, so nothing placed after it in a sequence is reached.
        return std::nullopt;
    }

    void rewind() override { action_->rewind(); }

private:
    ActionPtr action_;
};

}  // namespace

ActionPtr call(std::function<void()> function) {
    return std::make_unique<Instant>([function = std::move(function)](Node&) { function(); });
}

ActionPtr show() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(false); });
}

// Instant actions that follow it in a sequence are skipped, since the node no longer runs. A call
// that must happen belongs before it.
ActionPtr removeSelf() {
    return std::make_unique<Instant>([](Node& node) { node.removeFromParent(); });
}

ActionPtr repeatForever(ActionPtr action) {
    return std::make_unique<Forever>(std::move(action));
}

ActionPtr sequence(std::vector<ActionPtr> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

ActionPtr together(std::vector<ActionPtr> actions) {
    return std::make_unique<Together>(std::move(actions));
}

ActionPtr after(float seconds, std::function<void()> function) {
    return sequence(delay(seconds), call(std::move(function)));
}

ActionPtr tagged(int tag, ActionPtr action) {
    action->setTag(tag);
    return action;
}

}  // namespace engine
