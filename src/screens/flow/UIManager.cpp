/*
 * Receives the callbacks of buttons, dialogs and the race, decides whether the moment allows them,
 * and hands them to the part that does the work. Navigation and RaceFlow rely on these checks, as
 * they start slides and sequences that must not overlap. Requests that cannot be met at once, such
 * as a rebuild after a reload or a confirmed quit, are remembered and retried in update(). The
 * parts work on this same object, as a ScreenLayer or as a UIManager.
 */
#include "screens/flow/UIManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "framework/data/GameSaveData.h"
#include "race/control/GameManager.h"
#include "race/rover/Rover.h"
#include "screens/bank/BankUI.h"
#include "screens/common/Sounds.h"
#include "screens/editor/CreationManager.h"
#include "screens/flow/BackendSync.h"
#include "screens/flow/Dialogs.h"
#include "screens/flow/FlowRaceHost.h"
#include "screens/flow/Navigation.h"
#include "screens/flow/RaceFlow.h"
#include "screens/flow/WorldDrift.h"
#include "screens/garage/SelectionManager.h"
#include "screens/hud/GameUI.h"

namespace marevane {

using namespace engine;

struct UIManager::Parts {
    explicit Parts(UIManager& flow)
        : drift(flow), navigation(flow), races(flow, drift), dialogs(flow), host(flow) {}

    // Members are built in the order of their declaration, and races takes a reference to drift,
    // so drift stays ahead of it.
    WorldDrift drift;
    Navigation navigation;
    RaceFlow races;
    Dialogs dialogs;
    FlowRaceHost host;
};

UIManager::UIManager() : parts_(std::make_unique<Parts>(*this)) {}

// Defined here because destroying the unique_ptr needs the complete Parts, which the header does
// not have.
UIManager::~UIManager() = default;

bool UIManager::init() {
    setName("UI_MANAGER");
    race().setHost(&parts_->host);
    CustomLoginManager::getInstance().setReloadHandler(whileAlive(this, [this] { reloadData(true); }));
    scheduleUpdate();
    return ScreenLayer::init();
}

void UIManager::update(float seconds) {
    parts_->drift.step(seconds);
    // This runs before the busy check because it makes its own. If it starts a quit, the layer
    // becomes busy and a pending rebuild waits for a later update.
    parts_->dialogs.quitIfWanted();
    if (isBusy()) return;
    if (std::exchange(loggedState_, state()) != state())
        logInfo("screen state {}", static_cast<int>(state()));
    // The request is used up even in a state that rebuildScreen() ignores.
    if (std::exchange(rebuildWanted_, false)) rebuildScreen();
}

void UIManager::playCallback(Object* /*sender*/) {
    if (isFree()) parts_->navigation.enterGarage();
}

void UIManager::addRoverCallback(Object* sender) {
    // The tutorial covers the screen while it leads into the editor, so a call without a sender is
    // let through in that state.
    const bool fromTutorial = !sender && state() == ScreenState::Tutorial;
    if (!isFree() && !fromTutorial) return;
    if (sender) playClick();
    parts_->navigation.buildRover();
}

void UIManager::editCallback(Object* /*sender*/) {
    if (isFree()) parts_->navigation.editRover();
}

void UIManager::bankCallback(Object* /*sender*/) {
    if (isFree()) parts_->navigation.enterBank();
}

void UIManager::leaderboardCallback(Object* /*sender*/) {
    // The level stats block this, but a tutorial does not.
    if (!isBusy() && state() != ScreenState::LevelStats) parts_->navigation.enterLeaderboard();
}

void UIManager::levelCallback(Object* /*sender*/) {
    if (isFree()) parts_->navigation.openLevelStats();
}

// The sender matters in two states: the garage is left only with one, and the level stats are
// closed only without one. The calls from Dialogs and rebuildScreen() pass null, so they cannot
// send the player from the garage to the menu.
void UIManager::backCallback(Object* sender) {
    if (isBusy()) return;
    if (state() != ScreenState::LevelStats) playBack();

    Navigation& navigation = parts_->navigation;
    switch (state()) {
        case ScreenState::Garage:
            if (sender) navigation.leaveGarage();
            break;
        case ScreenState::NewRover:
        case ScreenState::EditRover:
            navigation.leaveEditor();
            break;
        case ScreenState::Leaderboard:
            navigation.leaveLeaderboard();
            break;
        case ScreenState::Bank:
            navigation.leaveBank();
            break;
        case ScreenState::LevelStats:
            if (!sender) navigation.levelStatsClosed();
            break;
        case ScreenState::Racing:
        case ScreenState::GameOver:
            parts_->races.returnToGarage();
            break;
        default:
            break;
    }
}

void UIManager::launchSPCallback(Object* sender) {
    // launch() comes last in the condition because it changes the state and starts the flight as
    // soon as it succeeds.
    if (!isFree() || !parts_->races.launch(RaceMode::SinglePlayer)) refuseLaunch(sender);
}

void UIManager::launchMPCallback(Object* /*sender*/) {
    // Under a popup or tutorial the call is dropped without resuming the screen beneath. The other
    // refusals do resume it.
    if (isCovered()) return;
    if (isBusy() || !race().hasOpponent() || !parts_->races.launch(RaceMode::Multiplayer))
        refuseLaunch(nullptr);
}

// Resumes the screen that the launch was asked from, so that it can be used again.
void UIManager::refuseLaunch(Object* sender) {
    if (garage) {
        garage->resumeCallback(sender);
    } else if (editor) {
        editor->resumeCallback(sender);
    }
}

void UIManager::continueCallback(Object* /*sender*/) {
    state() == ScreenState::ContinueOffer ? parts_->races.grantContinue() : parts_->races.offerContinue();
}

void UIManager::completedCallback(bool win) {
    parts_->races.showResults(win);
}

void UIManager::replayCallback(Object* /*sender*/) {
    // startRace() dereferences currentRover, so there is no replay without one.
    if (isFree() && currentRover) parts_->races.replay();
}

void UIManager::goHomeCallback(Object* /*sender*/) {
    if (!isBusy()) parts_->races.goHome();
}

void UIManager::delCallback(Object* /*sender*/) {
    if (isFree()) parts_->dialogs.askToDelete(std::bind_front(&UIManager::confirmCallback, this));
}

void UIManager::exitCallback(Object* /*sender*/) {
    askToQuit(std::bind_front(&UIManager::confirmCallback, this));
}

void UIManager::askToQuit(NativeAlert::Callback answer) {
    parts_->dialogs.askToQuit(std::move(answer));
}

void UIManager::confirmCallback(int tag, NativeAlert::ButtonType button) {
    parts_->dialogs.handleAnswer(tag, button);
}

// A rebuild that is already pending survives a later call with false, since the flag is only ever
// set here and cleared in update().
void UIManager::reloadData(bool rebuild) {
    sendProgress();
    auto& backend = CustomLoginManager::getInstance();
    backend.getAllLeaderboardsUserData();
    backend.getAllCustomData();
    backend.getTopTodayData();
    // The next step with the layer at rest does it, so that no slide is cut short.
    rebuildWanted_ = rebuildWanted_ || rebuild;
}

void UIManager::rebuildScreen() {
    switch (state()) {
        case ScreenState::GameOver:
            goHomeCallback(nullptr);
            break;
        case ScreenState::Garage:
            openGarage();
            break;
        case ScreenState::NewRover:
        case ScreenState::EditRover:
            // Leaving the editor stores its rover, if it has one, and then makes a garage from the
            // current save.
            backCallback(nullptr);
            break;
        default:
            break;
    }
}

void UIManager::saveEditedRover() {
    // A new rover has no entry in the save yet: on page 4 with 3 saved, index 3 would be past the
    // last one. storeEditorRover() adds it later.
    if (!currentRover || state() == ScreenState::NewRover) return;
    GameSaveData::getInstance().editRover(selectedPage - 1, currentRover->toRecord());
    sendProgress();
}

void UIManager::animateRewardCoins(int amount) {
    if (bank) {
        bank->animateRewardCoins(amount);
    } else {
        // No diamonds fly outside the bank, so a counter would wait for them for ever.
        showSavedCoins();
    }
}

void UIManager::updateTopTodayWithPlayer() {
    if (hud && currentRover) hud->updateTopTodayWithPlayer(currentRover.get());
}

}  // namespace marevane
