#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Value.h"
#include "engine/java/JavaMethodTable.h"

namespace marevane::desktop {

/// What the desktop does for each message of the channel, given its parameters.
using MessageHandlers = std::map<std::string, std::function<void(const engine::Value& params)>>;

/// Defines the Java end of the message channel. A message without a handler is accepted, and answered with
/// the status false if it awaits a reply.
void defineMessageChannel(engine::JavaMethodTable& java, MessageHandlers handlers);

/// Sends a message to the game.
void reply(const std::string& name, const engine::Value& params = {});
/// Replies to the selector that the request names as its "callback".
void answer(const engine::Value& request, engine::ValueMap params);

}  // namespace marevane::desktop
