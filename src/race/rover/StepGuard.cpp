/*
 * Saves a node's transform while its rotation is finite, and otherwise restores the last saved
 * one, its rotation truncated to an integer.
 */
#include "race/rover/StepGuard.h"

namespace marevane {

void StepGuard::check(engine::Node& node, Type type) {
    if (std::isfinite(node.getRotation())) {
        lastRotation_ = static_cast<int>(node.getRotation());
        lastPosition_ = node.getPosition();
        return;
    }
    if (type == Type::BOT) *this = {};
    node.setRotation(lastRotation_);
    node.setPosition(lastPosition_);
}

}  // namespace marevane
