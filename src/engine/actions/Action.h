#pragma once

#include <memory>
#include <optional>

namespace engine {

class Node;

/// A change of a node over time. It reads the node's state at its first step, not when it is made.
class Action {
public:
    virtual ~Action() = default;

    /// Once the action has ended, returns the seconds that it did not use.
    virtual std::optional<double> step(Node& target, double seconds) = 0;

    /// Back to before the first step.
    virtual void rewind() = 0;

    /// Lets its node stop it alone, with `Node::stopActionsByTag`. Untagged actions have tag 0.
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

private:
    int tag_ = 0;
};

using ActionPtr = std::unique_ptr<Action>;

}  // namespace engine
