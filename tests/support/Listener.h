/*
 * Appends a name or label to one shared list as each callback fires, so a test can compare the
 * order of notifications and replies together. Only the latest payload of either kind is kept.
 */
#pragma once

#include <any>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/NotificationCenter.h"
#include "framework/platform/NDKCallbackNode.h"

namespace marevane::test {

/// Notes the notifications and the replies that reach it, in their order.
struct Listener : engine::Object {
    void observe(std::initializer_list<std::string> events) {
        for (const std::string& name : events) {
            // The callback holds a plain pointer to this listener but its own copy of the name, as
            // the list of events is gone once the call ends.
            engine::NotificationCenter::getInstance().addObserver(this, name,
                                                                  [this, name](const std::any& object) {
                                                                      heard.push_back(name);
                                                                      lastObject = object;
                                                                  });
        }
    }

    // The listener must live for as long as the selector may still be called. Distinct labels tell
    // several replies apart in `heard`.
    ReplySelector selector(const std::string& label = "reply") {
        return [this, label](engine::Object*, const engine::Value& reply) {
            heard.push_back(label);
            lastReply = reply;
        };
    }

    std::vector<std::string> heard;
    std::any lastObject;
    engine::Value lastReply;
};

}  // namespace marevane::test
