/*
 * Alternates spells of random play, each followed by an event from outside, with a walk back to a
 * menu that must stay quiet, until enough time is played. Each frame of play goes through step(),
 * which delivers due answers, advances the game and then runs the checks. The random choices share
 * one seeded Dice, so adding, removing or moving a roll changes what later rolls decide for a
 * given seed.
 */
#include "monkey/Run.h"

#include "engine/input/InputDispatcher.h"
#include "monkey/Violation.h"
#include "support/FakeDesktop.h"
#include "support/SceneSearch.h"

namespace marevane::test {

using namespace engine;

namespace {

constexpr Size kScreens[] = {{1280, 720}, {1600, 720}, {1024, 768}, {2340, 1080}, {1920, 1200}, {854, 480}};

/// No host passes on a longer one.
constexpr float kLongestFrame = 0.25f;
/// Longer than the game waits for anybody.
constexpr float kSecondsToReachMenu = 240;
constexpr float kQuietSeconds = 6;

bool isOnLiveMenu() {
    return GameDriver::state() == ScreenState::Menu && !GameDriver::flow().isBusy() && openDialog().empty() &&
           findLiveButton("button_play.png");
}

}  // namespace

Run::Run(std::uint64_t seed, Journal& journal)
    : journal_(journal),
      dice_(seed),
      backend_(std::make_shared<UnreliableBackend>(dice_, weather_, journal)),
      ledger_(make<Ledger>(journal)),
      onDesktop_(seed % 4 == 0) {
    backend_->onDeactivation = [this] { ledger_->startOver(); };
}

void Run::play(double seconds) {
    launch();
    while (journal_.played() < seconds) {
        for (int spells = dice_.whole(5, 25); spells > 0 && journal_.played() < seconds; --spells) {
            playFor(dice_.between(2, 20));
            interrupt();
        }
        returnToMenu();
    }
}

// Work still under way belongs to the old game, so it is dropped before that game goes. The
// directory, clock and backend stay, and the next launch carries on from them.
void Run::launch() {
    weather_.dropAll();
    hand_.forget();
    game_.reset();
    invariants_ = {};

    GameOptions options;
    options.seed = dice_.next();
    options.frameSize = dice_.pick(kScreens);
    options.writableDirectory = data_.path();
    options.http = backend_;
    options.clock = clock_;
    options.beforeLaunch = [this](TestEngine& engine) { prepare(engine); };
    journal_.note("launch at {} x {}", options.frameSize.width, options.frameSize.height);
    game_ = std::make_unique<GameDriver>(options);
    game_->device->country = dice_.pick({"IT", "us", "", "??"});
}

void Run::prepare(TestEngine& engine) {
    if (launches_++ == 0) {
        // Otherwise the desktop draws its secret from the system, and no run would replay.
        FileUtils::writeAtomically(data_.path() + "account.json", R"({"token": "the monkey's"})");
        if (dice_.chance(0.4f)) makeVeteran(dice_.whole(0, 5));
    }
    LocalBackend::configureGame();
    if (onDesktop_) {
        FakeDesktop::install(*engine.java);
    } else {
        platform_.install(*engine.java);
    }
    ledger_->open(*engine.java);
}

void Run::playFor(float seconds) {
    weather_.change();
    monkey_.changeMood();
    // With 0 listed twice, about half of the spells have even frames. At 0.5, half of the frames
    // get a length from the list in step(), and then one in forty (0.5 / 20) becomes the longest.
    unevenness_ = dice_.pick({0.0f, 0.0f, 0.02f, 0.5f});
    for (const double end = journal_.played() + seconds; journal_.played() < end;) {
        monkey_.play(lastFrame_);
        if (!onDesktop_ && weather_.fails(0.005f)) platform_.blurt();
        step();
    }
}

void Run::returnToMenu() {
    journal_.note("heading for the menu");
    weather_.clearUp();
    const double deadline = journal_.played() + kSecondsToReachMenu;
    // One frame off the live menu sets the count back to 0. Answers already under way can still
    // land here, as clearUp() only stops new faults.
    for (float quiet = 0; quiet < kQuietSeconds;) {
        require(journal_.played() < deadline, "the menu cannot be reached from state {}",
                nameOf(GameDriver::state()));
        monkey_.headForMenu(lastFrame_);
        step();
        quiet = isOnLiveMenu() ? quiet + lastFrame_ : 0;
    }
    Invariants::checkQuietMenu(*game_);
}

/// What happens to a game from outside.
void Run::interrupt() {
    if (dice_.chance(0.15f)) goToBackground();
    if (dice_.chance(0.01f)) backend_->upset();

    // A write that is under way must not depend on how fast its thread is.
    GameDriver::save().waitForWriter();
    game_->device->failWrites = weather_.fails(0.3f);
    if (game_->device->failWrites) journal_.note("the disk is full");

    if (dice_.chance(0.04f)) launch();
}

void Run::goToBackground() {
    const float seconds = dice_.pick({0.5f, 20.0f, 600.0f, 50000.0f});
    journal_.note("in the background for {} s", seconds);
    game_->director.input().cancelTouches();
    hand_.forget();
    game_->app.applicationDidEnterBackground();
    // This bypasses Run::step(), so the time away is neither recorded as played nor checked frame
    // by frame.
    game_->step(seconds);
    game_->app.applicationWillEnterForeground();
}

// The ledger is audited after each delivery as well as after the frame, which tells a fault caused
// by an answer from one caused by the frame.
void Run::step() {
    lastFrame_ = dice_.chance(unevenness_) ? dice_.pick({0.0f, 0.001f, 0.008f, 0.034f, 0.05f, 0.1f}) : kFrame;
    if (dice_.chance(unevenness_ / 20)) lastFrame_ = kLongestFrame;

    while (weather_.deliverNext()) ledger_->audit();
    game_->step(lastFrame_);
    if (dice_.chance(0.02f)) game_->director.draw();

    journal_.recordFrame(lastFrame_);
    ledger_->audit();
    invariants_.checkFrame(lastFrame_);
    complaints_.check();
}

}  // namespace marevane::test
