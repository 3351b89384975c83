#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Object.h"

namespace engine {

/// Steps every node's actions in the order they were started. The nodes own them.
class ActionRunner {
public:
    void add(Node& node, const Ref<Action>& action);
    void update(float seconds);

private:
    struct Entry {
        Weak<Node> node;
        std::weak_ptr<Action> action;
    };

    std::vector<Entry> entries_;
};

}  // namespace engine
