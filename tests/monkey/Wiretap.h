#pragma once

#include <functional>
#include <string>

#include "engine/core/Value.h"
#include "engine/java/JavaMethodTable.h"

namespace marevane::test {

using MessageListener = std::function<void(const std::string& name, const engine::Value& params)>;

/// Lets `listener` hear every message that the game sends, ahead of whoever receives them now.
void tapMessages(engine::JavaMethodTable& java, MessageListener listener);

}  // namespace marevane::test
