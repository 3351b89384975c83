#pragma once

#include <memory>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"
#include "framework/platform/NDKCallbackNode.h"

namespace marevane {

/// An instant action that calls a reply selector with a value.
class CallFuncNV final : public engine::Action {
public:
    static std::unique_ptr<CallFuncNV> create(ReplySelector selector) {
        return std::make_unique<CallFuncNV>(std::move(selector));
    }
    explicit CallFuncNV(ReplySelector selector) : selector_(std::move(selector)) {}

    /// The copy carries the selector only.
    std::unique_ptr<CallFuncNV> clone() const { return create(selector_); }

    void setValue(engine::Value value) { value_ = std::move(value); }
    void execute(engine::Object* target) const {
        if (selector_) selector_(target, value_);
    }

    std::optional<double> step(engine::Node& target, double seconds) override {
        execute(&target);
        return seconds;
    }
    /// There is no progress to take back.
    void rewind() override {}

private:
    ReplySelector selector_;
    engine::Value value_;
};

}  // namespace marevane
