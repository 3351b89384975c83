#include "engine/actions/ActionRunner.h"

#include "engine/scene/Node.h"

namespace engine {

void ActionRunner::add(Node& node, const Ref<Action>& action) {
    entries_.push_back({&node, action});
}

void ActionRunner::update(float seconds) {
    // NOLINTNEXTLINE(modernize-loop-convert): a step may add entries, and those wait for the next frame.
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        const Ref<Node> node = entries_[i].node.lock();
        const Ref<Action> action = entries_[i].action.lock();
        if (node && action && node->isRunning() && action->step(*node, seconds)) {
            std::erase(node->actions_, action);
        }
    }
    std::erase_if(entries_, [](const Entry& entry) { return entry.action.expired(); });
}

}  // namespace engine
