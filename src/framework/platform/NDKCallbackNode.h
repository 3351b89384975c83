#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace marevane {

/// Takes a reply of the Java side, on the engine thread. The sender is always null.
using ReplySelector = std::function<void(engine::Object* sender, const engine::Value& reply)>;

/// One registered reply selector.
class NDKCallbackNode {
public:
    /// `target` is the object that the selector works on, or null for none.
    NDKCallbackNode(std::string group, std::string name, ReplySelector selector, engine::Object* target)
        : group_(std::move(group)),
          name_(std::move(name)),
          selector_(std::move(selector)),
          target_(target),
          hadTarget_(target_) {}

    const std::string& getGroup() const { return group_; }
    const std::string& getName() const { return name_; }
    const ReplySelector& getSelector() const { return selector_; }
    engine::Ref<engine::Object> getTarget() const { return target_.lock(); }
    bool hasLostTarget() const { return hadTarget_ && !target_; }

private:
    std::string group_;
    std::string name_;
    ReplySelector selector_;
    engine::Weak<engine::Object> target_;
    bool hadTarget_;
};

}  // namespace marevane
