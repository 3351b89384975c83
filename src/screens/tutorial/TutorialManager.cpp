/*
 * Puts one picture at a time over the game and holds the game in the `Tutorial` state meanwhile.
 * `showPicture` stores what to do afterwards in `resume_`; a tap leads to `dismiss`, which shrinks
 * the picture, removes it and then runs that function. It is up to `resume_` to bring the game out
 * of the `Tutorial` state.
 */
#include "screens/tutorial/TutorialManager.h"

#include <utility>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/graphics/Sprite.h"
#include "race/control/GameManager.h"
#include "screens/common/Buttons.h"
#include "screens/common/Sounds.h"
#include "screens/flow/UIManager.h"

namespace marevane {

using namespace engine;

namespace {

constexpr float kGrowSeconds = 0.25f;

void resumeRace() {
    GameManager::getInstance().state = ScreenState::Racing;
}

}  // namespace

bool TutorialManager::init() {
    // A touch that comes too early is still kept from the buttons behind the picture.
    TouchListener listener;
    listener.onBegan = [this](const Touch&) {
        // Decided when the touch begins: a finger that lands while the picture still grows does
        // not dismiss it, however late it lifts.
        touchCounts_ = isWaiting();
        return static_cast<bool>(picture_);
    };
    listener.onEnded = [this](const Touch&) {
        if (touchCounts_) dismiss();
    };
    setTouchListener(std::move(listener));
    return true;
}

void TutorialManager::showTutorialCreation() {
    showPicture("tutorial_creation.png", [] { UIManager::getInstance().addRoverCallback(nullptr); });
}

void TutorialManager::showTutorialDiamond() {
    showPicture("tutorial_diamond.png", resumeRace);
}

void TutorialManager::showTutorialCheckpoint() {
    showPicture("tutorial_checkpoint.png", resumeRace);
}

void TutorialManager::showTutorialSP() {
    showPicture("tutorial_sp.png", resumeRace);
}

void TutorialManager::showTutorialSPGameOver() {
    showPicture("tutorial_sp_gameover.png", [] {
        auto& race = GameManager::getInstance();
        race.state = ScreenState::ContinueOffer;
        race.completed(false, true);
    });
}

void TutorialManager::showTutorialMP() {
    showPicture("tutorial_mp.png", resumeRace);
}

void TutorialManager::showTutorialMPGameOver(bool win) {
    // `win` is captured by value, because the function runs long after this call has returned.
    showPicture("tutorial_mp_gameover.png", [win] { GameManager::getInstance().completed(win, true); });
}

void TutorialManager::showPicture(const char* file, std::function<void()> resume) {
    ScreenState& state = GameManager::getInstance().state;
    // A dropped request loses its `resume` as well; the function stored for the open picture
    // stays.
    if (state == ScreenState::Tutorial) return;
    state = ScreenState::Tutorial;
    resume_ = std::move(resume);

    picture_ = add(at(visibleCenter(), Sprite::create(file)), 100);
    picture_->setScale(0);
    picture_->run(scaleTo(kGrowSeconds, 1.0f));
    // This delay is a running action too, but it ends well before the growing does, so it does not
    // hold up `isWaiting`.
    picture_->run(after(0.01f, [] { playSound("fx_gui_in.wav", 0.1f); }));
}

void TutorialManager::dismiss() {
    if (!isWaiting()) return;
    playClick();
    picture_->run(sequence(scaleTo(kGrowSeconds, 0.0f), call([this] {
                               // Both members are emptied before the stored function runs, so a
                               // picture that it asks for can fill them anew.
                               std::exchange(picture_, nullptr)->removeFromParent();
                               std::exchange(resume_, nullptr)();
                           })));
}

}  // namespace marevane
