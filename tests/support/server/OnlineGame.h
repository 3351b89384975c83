/*
 * Launches a driven game against a server in the same process, and offers steps that wait for a
 * text or dialog before they act on it. The constructor passes its options through online, which
 * plugs in the server and a hook that prepares the game before launch. The steps return false when
 * what they wait for does not come in time.
 */
#pragma once

#include "support/FakeDesktop.h"
#include "support/GameDriver.h"
#include "support/server/LocalBackend.h"

namespace marevane::test {

/// A veteran's game with the desktop's store, videos and sign-in, and the real server behind it.
class OnlineGame : public GameDriver {
public:
    /// In the bank, on a screen of 1280 x 720.
    static constexpr engine::Vec2 kVideoRow{790, 480};

    /// Null for a server of its own.
    explicit OnlineGame(std::shared_ptr<LocalBackend> server = nullptr, GameOptions options = {})
        : GameDriver(online(server, options)), backend(std::move(server)) {}

    [[nodiscard]] bool enterBank() { return tapButton("COIN") && waitFor(ScreenState::Bank); }
    [[nodiscard]] bool tapText(std::string_view text) {
        if (!runUntil([text] { return findLabel(text) != nullptr; }, 5)) return false;
        // No frame has passed since the wait saw the label, so this second search finds it again
        // and is not null.
        tap(middleOf(*findLabel(text)));
        return true;
    }
    [[nodiscard]] bool awaitDialog(std::string_view name) {
        return runUntil([name] { return openDialog() == name; }, 5);
    }
    [[nodiscard]] bool answerDialog(std::string_view name, std::string_view button) {
        return awaitDialog(name) && tapDialogButton(*this, button);
    }
    [[nodiscard]] bool watchVideo() {
        // Nothing is tapped: the video has to close by itself, within the 30 seconds that runUntil
        // allows by default.
        if (!awaitDialog("video") || !runUntil([] { return openDialog().empty(); })) return false;
        run(0.1f);
        return true;
    }
    static bool isLoading() { return findOnScreen("spinner_w.png") != nullptr; }

    const std::shared_ptr<LocalBackend> backend;

private:
    // Takes the server by reference, so that one made here is also the one that the constructor
    // then moves into `backend`.
    static GameOptions online(std::shared_ptr<LocalBackend>& server, GameOptions options) {
        if (!server) server = std::make_shared<LocalBackend>();
        options.http = server;
        options.beforeLaunch = [prepare = options.beforeLaunch](TestEngine& engine) {
            FakeDesktop::install(*engine.java);
            LocalBackend::configureGame();
            // Only a save without rovers is filled, so a game started again on the same directory
            // keeps its progress.
            if (save().getTarvels().empty()) makeVeteran();
            // The caller's own hook runs last and can change whatever was set up above.
            if (prepare) prepare(engine);
        };
        return options;
    }
};

}  // namespace marevane::test
