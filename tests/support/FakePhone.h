#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/java/JavaMethodTable.h"
#include "framework/platform/NativeAlert.h"

namespace marevane::test {

/// The phone's SDK and native dialogs, which take notes and answer only when the test says so.
struct FakePhone {
    struct Message {
        std::string name;
        engine::Value params;
    };
    struct Alert {
        std::string id;
        std::string title;
    };

    /// The table keeps the phone alive.
    static std::shared_ptr<FakePhone> install(engine::JavaMethodTable& java);

    /// The parameters of every message of that name so far.
    std::vector<engine::Value> sent(const std::string& name) const;

    // The game hears of these at its next frame.
    static void reply(const std::string& name, const engine::Value& params = {});
    /// Closes the oldest open alert. False when there is none.
    bool answerAlert(NativeAlert::ButtonType button);

    std::vector<Message> messages;
    std::deque<Alert> openAlerts;
    int alertsShown = 0;
};

}  // namespace marevane::test
