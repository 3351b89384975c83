/*
 * Runs the game against a local backend and drives it by what is on screen. The server and the
 * launch hook are prepared before the base driver is built; after that, tests find labels, tap
 * them and answer dialogs while the driver runs the game. The waiting helpers return false once
 * their limit passes, so a test can assert on them.
 */
#pragma once

#include <algorithm>

#include <gmock/gmock.h>

#include "engine/graphics/Label.h"
#include "support/FakeDesktop.h"
#include "support/GameDriver.h"
#include "support/server/LocalBackend.h"

namespace marevane::test {

/// A veteran's game with the desktop's store, videos and sign-in, and the real server behind it.
class OnlineGame : public GameDriver {
public:
    /// Null for a server of its own.
    explicit OnlineGame(std::shared_ptr<LocalBackend> server = nullptr, GameOptions options = {})
        : GameDriver(online(server, options)), backend(std::move(server)) {}

    /// The first label on screen with that text; null when there is none.
    static engine::Label* label(std::string_view text) {
        const auto found = labels(text);
        return found.empty() ? nullptr : static_cast<engine::Label*>(found.front());
    }
    static std::vector<engine::Node*> labels(std::string_view text) {
        return nodesOnScreen([text](engine::Node& node) {
            const auto* label = dynamic_cast<engine::Label*>(&node);
            return label && label->getString() == text;
        });
    }

    // Waits first, because a tap needs the label's position, then looks the label up afresh.
    [[nodiscard]] bool tapText(std::string_view text) {
        if (!runUntil([text] { return label(text) != nullptr; }, 5)) return false;
        tap(middleOf(*label(text)));
        return true;
    }
    [[nodiscard]] bool awaitDialog(std::string_view name) {
        return runUntil([name] { return openDialog() == name; }, 5);
    }
    [[nodiscard]] bool answerDialog(std::string_view name, std::string_view button) {
        return awaitDialog(name) && tapDialogButton(*this, button);
    }
    // Expects the dialog to close without an answer; the short run afterwards lets the game act on
    // the ending.
    [[nodiscard]] bool watchVideo() {
        if (!awaitDialog("video") || !runUntil([] { return openDialog().empty(); })) return false;
        run(0.1f);
        return true;
    }
    static bool isLoading() { return findOnScreen("spinner_w.png") != nullptr; }

    const std::shared_ptr<LocalBackend> backend;

private:
    // Fills a null pointer through the reference before the base is built, so the member
    // initialised later holds the same server as the options.
    static GameOptions online(std::shared_ptr<LocalBackend>& server, GameOptions options) {
        if (!server) server = std::make_shared<LocalBackend>();
        options.http = server;
        // Copies the caller's hook before replacing it, and runs it last so that it finds the save
        // prepared.
        options.beforeLaunch = [prepare = options.beforeLaunch](TestEngine& engine) {
            FakeDesktop::install(*engine.java);
            LocalBackend::configureGame();
            if (save().getTarvels().empty()) makeVeteran();
            if (prepare) prepare(engine);
        };
        return options;
    }
};

}  // namespace marevane::test
