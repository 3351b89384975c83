/*
 * Compares what the game shows with what its state allows. checkFrame() runs on each frame: it
 * looks at the vehicles and the tutorial, then either times how long the screens have been sliding
 * or checks the resting layer against a table of permitted looks. The slower searches of the scene
 * follow each time the layer has rested long enough. checkQuietMenu() stands apart and looks for
 * leftovers on a menu.
 */
#include "monkey/Invariants.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "monkey/Journal.h"
#include "monkey/Violation.h"
#include "race/terrain/GroundProbe.h"
#include "race/vehicle/Player.h"
#include "screens/garage/SelectionManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "support/SceneSearch.h"

namespace marevane::test {

using namespace engine;

namespace {

using Floor = ScreenLayer::Floor;

// In seconds, summed over the frames in which the layer is busy without a change of state.
constexpr float kLongestSlide = 8;
/// The results take longest to arrive.
constexpr float kSettlingSeconds = 3;
// Bounds the whole scene, so that nodes piling up over many visits are noticed.
constexpr int kMostNodesOnMenu = 2000;

// One bit for each screen, so that screens open together make one number: results over the HUD are
// 16 + 8 = 24, shown as 00011000 when a check fails.
enum Screen : unsigned {
    kMenu = 1U << 0U,
    kGarage = 1U << 1U,
    kEditor = 1U << 2U,
    kHud = 1U << 3U,
    kResults = 1U << 4U,
    kLeaderboard = 1U << 5U,
    kLevelStats = 1U << 6U,
    kBank = 1U << 7U,
};

unsigned openScreens(const UIManager& flow) {
    const auto bit = [](const auto& screen, unsigned value) { return screen ? value : 0; };
    return bit(flow.menu, kMenu) | bit(flow.garage, kGarage) | bit(flow.editor, kEditor) |
           bit(flow.hud, kHud) | bit(flow.results, kResults) | bit(flow.leaderboard, kLeaderboard) |
           bit(flow.levelStats, kLevelStats) | bit(flow.bank, kBank);
}

// A look matches only if the state, the exact set of screens and the floor all agree; one screen
// too many is as wrong as one missing.
struct Look {
    ScreenState state;
    unsigned screens;
    Floor floor;
};

/// Every way that the layer may look at rest.
constexpr Look kLooks[] = {
    {ScreenState::Racing, kHud, Floor::Ground},
    {ScreenState::Menu, kMenu, Floor::Ground},
    {ScreenState::NewRover, kEditor, Floor::Second},
    {ScreenState::Garage, kGarage, Floor::First},
    {ScreenState::EditRover, kEditor, Floor::Second},
    {ScreenState::GameOver, kResults | kHud, Floor::Ground},
    {ScreenState::Leaderboard, kLeaderboard | kMenu, Floor::Basement},
    {ScreenState::Leaderboard, kLeaderboard | kResults | kHud, Floor::Basement},
    {ScreenState::LevelStats, kLevelStats | kMenu, Floor::Ground},
    {ScreenState::LevelStats, kLevelStats | kGarage, Floor::First},
    {ScreenState::LevelStats, kLevelStats | kResults | kHud, Floor::Ground},
    {ScreenState::ContinueOffer, kHud, Floor::Ground},
    {ScreenState::Bank, kBank | kMenu, Floor::First},
    {ScreenState::Bank, kBank | kGarage, Floor::Second},
    {ScreenState::Bank, kBank | kResults | kHud, Floor::First},
    {ScreenState::Tutorial, kGarage, Floor::First},
    {ScreenState::Tutorial, kHud, Floor::Ground},
    {ScreenState::QuitConfirmation, kHud, Floor::Ground},
};

/// Null for the screens that may be waiting for the platform, and those without buttons.
const char* wayOut(ScreenState state) {
    // LevelStats, ContinueOffer, Bank, Tutorial and QuitConfirmation fall through to null, and
    // checkSettledScreen() then asks for no button.
    switch (state) {
        case ScreenState::Racing:
            return "button_exit.png";
        case ScreenState::Menu:
            return "button_play.png";
        case ScreenState::Garage:
        case ScreenState::GameOver:
            return "button_home.png";
        case ScreenState::NewRover:
        case ScreenState::EditRover:
        case ScreenState::Leaderboard:
            return "button_back.png";
        default:
            return nullptr;
    }
}

void checkRestingLayer(const UIManager& flow) {
    const ScreenState state = flow.state();
    const unsigned screens = openScreens(flow);
    // A state may have several rows, as the leaderboard can be opened over the menu or over the
    // results.
    const bool known = std::ranges::any_of(kLooks, [&](const Look& look) {
        return look.state == state && look.screens == screens && flow.isShowing(look.floor);
    });
    require(known, "state {} with the screens {:08b} and the layer at {}", nameOf(state), screens,
            flow.getPositionY());
    require(state != ScreenState::ContinueOffer || flow.continuePopup, "the offer's state without the offer");
    // The rest concerns the HUD on its own: racing, the offer, the quit dialog and the tutorial's
    // race part. Under the results the rover may be anywhere.
    if (screens != kHud) return;
    // Must come first, because the player is dereferenced below.
    require(flow.race().player && flow.currentRover, "state {} without a rover", nameOf(state));
    require(state != ScreenState::Racing || flow.race().isRacing(), "a race that is over is still shown");
    // The player's position is relative to the race node, which scrolls, so the sum is the place
    // on the screen.
    const Vec2 rover = flow.race().player->getPosition() + flow.race().getPosition();
    require(Rect{{0, 0}, visibleSize()}.contains(rover), "the camera has lost the rover at {}, {}", rover.x,
            rover.y);
}

void checkVehicles(const GameManager& race) {
    for (const Type type : {Type::PLAYER, Type::ENEMY, Type::BOT}) {
        const Player* vehicle = race.getPlayerByType(type);
        // A missing vehicle is fine, but one that exists must be in the running scene. The length
        // is not finite as soon as either coordinate is NaN or infinite.
        require(!vehicle || (vehicle->isRunning() && std::isfinite(vehicle->getPosition().length())),
                "vehicle {} is nowhere", static_cast<int>(type));
    }
}

/// A tunnel leads under the surface, but never this deep.
void checkGround(const GameManager& race) {
    // The player is known to exist: racing is allowed at rest only with the HUD alone, and
    // checkRestingLayer() has required a player for that.
    const Vec2 rover = race.player->getPosition() + race.getPosition();
    const auto surface = surfaceAt(rover.x);
    require(surface && surface->y - rover.y < 3 * visibleSize().height,
            "the rover has fallen through the ground");
}

}  // namespace

void Invariants::checkFrame(float seconds) {
    const UIManager& flow = GameDriver::flow();
    // exchange() hands back the previous state while storing the new one, so both timers start
    // again whenever the state changes. From here on state_ is the current state.
    if (std::exchange(state_, flow.state()) != flow.state()) busy_ = resting_ = 0;

    checkVehicles(flow.race());
    const bool showsTutorial = !TutorialManager::getInstance().getChildren().empty();
    require(showsTutorial == (state_ == ScreenState::Tutorial), "state {} {} a tutorial's picture",
            nameOf(state_), showsTutorial ? "under" : "without");

    if (flow.isBusy()) {
        // Each branch clears the other's timer, so only an unbroken slide or an unbroken rest adds
        // up.
        resting_ = 0;
        busy_ += seconds;
        require(busy_ < kLongestSlide, "the screens never come to rest in state {}", nameOf(state_));
    } else {
        busy_ = 0;
        checkRestingLayer(flow);
        checkSettledScreen(seconds);
    }
}

// Searching the scene is slow, so it is done only now and then.
void Invariants::checkSettledScreen(float seconds) {
    resting_ += seconds;
    if (resting_ < kSettlingSeconds) return;
    // Starting again from zero repeats the checks after every three seconds of rest, about every
    // 180 frames at 60 a second.
    resting_ = 0;

    const UIManager& flow = GameDriver::flow();
    const char* button = wayOut(state_);
    // A loading sign excuses the missing button. The arguments are evaluated even when the check
    // holds, hence the empty text in place of null.
    require(!button || findLiveButton(button) || findOnScreen("LOADING"), "state {} without a live {}",
            nameOf(state_), button ? button : "");
    require(state_ == ScreenState::ContinueOffer || !flow.continuePopup, "the offer stays in state {}",
            nameOf(state_));

    // The states that pause a race are left out.
    if (state_ == ScreenState::Racing) checkGround(flow.race());

    const auto rovers = GameDriver::save().getTarvels();
    require(rovers.size() <= kMaxRovers, "{} rovers in the garage", rovers.size());
    for (const auto& rover : rovers) require(rover.has_value(), "a saved rover cannot be read back");
}

void Invariants::checkQuietMenu(const GameDriver& game) {
    const UIManager& flow = GameDriver::flow();
    require(flow.getChildren().size() == 2, "{} nodes in the screen layer, not just the menu and its dimming",
            flow.getChildren().size());
    require(flow.dimOverlay->isVisible(), "the menu's background is not dimmed");
    // Any entry at all is a failure; the loop is there to name the file.
    for (const auto& [id, file] : game.audio->loops) require(false, "{} still loops on the menu", file);

    const int nodes = countNodes(game.scene());
    require(nodes <= kMostNodesOnMenu, "the scene has grown to {} nodes", nodes);
}

}  // namespace marevane::test
