/*
 * Puts the widgets of a race on the screen and slides them in and out as the race changes state.
 * The continue offer moves them away and handleContinued moves them back by the same distances, so
 * those two calls belong in pairs. The end of a race also hides them, and handleReplay brings them
 * in again with a new progress bar. The bar and the top-today widget exist only in single-player,
 * so code that touches them checks for null.
 */
#include "screens/hud/GameUI.h"

#include "engine/actions/Actions.h"
#include "race/control/GameManager.h"
#include "screens/common/Buttons.h"
#include "screens/common/Layout.h"
#include "screens/counters/CoinUI.h"
#include "screens/flow/UIManager.h"
#include "screens/hud/BoostUI.h"
#include "screens/hud/ProgressBarUI.h"
#include "screens/hud/TopTodayUI.h"

namespace marevane {

using namespace engine;

namespace {

constexpr int kWidgetZOrder = 1;
constexpr int kReplayedProgressZOrder = 4;

constexpr float kInSeconds = 1;
constexpr float kOutSeconds = 0.5f;
/// Takes a widget of a top corner out of sight.
constexpr Vec2 kCornerLift{0, 170};
/// Marks the progress bar's moves for the continue offer, the only ones that the race's end cuts short.
constexpr int kOfferSlideTag = 1;

/// On the screen's middle line, `halfScreens` up.
Vec2 onCenterLine(float halfScreens) {
    return {visibleCenter().x, halfScreens * visibleCenter().y};
}

void dropIn(Node& widget, Vec2 rest, Vec2 away, float seconds) {
    // Visibility and position are set outright, so it does not matter where an earlier slide left
    // the widget or whether it was hidden. From rest + away, a move by -away ends exactly at rest.
    widget.setVisible(true);
    widget.setPosition(rest + away);
    widget.run(moveBy(seconds, -away, Ease::SineIn));
}

void slideOut(const Ref<Node>& widget, Vec2 away, Ease ease, int tag = 0) {
    // The tag lets one move be stopped without touching the widget's other actions.
    if (widget) widget->run(tagged(tag, moveBy(kOutSeconds, away, ease)));
}

void slideOutAndHide(const Ref<Node>& widget, Vec2 away, Ease ease) {
    if (widget) widget->run(sequence(moveBy(kOutSeconds, away, ease), hide()));
}

}  // namespace

bool GameUI::init() {
    exit_ = makeButton("button_exit.png", onTap(this, &GameUI::exitDialogCallback));
    add(Menu::create({exit_}), kWidgetZOrder);
    boosts_ = add(BoostUI::create(), kWidgetZOrder);
    coins_ = add(CoinUI::create({}, true, CoinUI::CoinType::GameIcon), kWidgetZOrder);
    // In other modes topToday_ and progress_ stay null.
    if (GameManager::getInstance().raceMode == RaceMode::SinglePlayer) {
        topToday_ = add(TopTodayUI::create(), kWidgetZOrder);
        addProgressBar(kWidgetZOrder);
    }
    slideIn();
    return true;
}

void GameUI::exitDialogCallback(Object* sender) {
    UIManager::getInstance().exitCallback(sender);
}

void GameUI::handleContinue() {
    exit_->setEnabled(false);
    slideForOffer(1);
}

void GameUI::handleContinued() {
    // The exit button was disabled when the offer opened; without this it would come back dead.
    exit_->setEnabled(true);
    boosts_->resetBoosts();
    slideForOffer(-1);
}

void GameUI::handleGameOver() {
    // These moves are relative and start wherever the widgets are, even if an offer has already
    // moved them. Hiding follows the move, so the slide stays visible.
    slideOutAndHide(exit_, kCornerLift, Ease::Linear);
    slideOutAndHide(boosts_, -screenUp(), Ease::SineOut);
    slideOutAndHide(topToday_, screenUp(), Ease::SineOut);
    slideOutAndHide(coins_, kCornerLift, Ease::SineInOut);
    if (!progress_) return;
    // An offer closed at once leaves its move running, which would add to this one. The bar's own
    // actions go on: a zone just crossed must still fill.
    progress_->stopActionsByTag(kOfferSlideTag);
    // The bar stays in view, and its target is absolute: wherever the offer left it, it ends at
    // 1.35 half screens.
    progress_->run(moveTo(kOutSeconds, onCenterLine(1.35f), Ease::SineInOut));
}

void GameUI::handleReplay() {
    // Without a progress bar the replay changes nothing here, so other modes do not get this
    // rebuild.
    if (!progress_) return;
    progress_->run(moveBy(0.1f, screenUp(), Ease::SineOut));
    // By now the bar's move of 0.1 seconds is over. progress_ goes on holding the removed bar
    // until addProgressBar replaces it.
    const auto clear = [this] {
        progress_->removeFromParent();
        coins_->setCoins();
    };
    const auto rebuild = [this] {
        addProgressBar(kReplayedProgressZOrder);
        exit_->setEnabled(true);
        boosts_->resetBoosts();
        slideIn();
    };
    // The delays add up: the old bar goes after 0.5 seconds and the new one comes after 0.75.
    run(sequence(after(0.5f, clear), after(0.25f, rebuild)));
}

void GameUI::exitCallback(Object* /*sender*/) {
    // Disabled first, so that the button takes no second tap while it slides away.
    exit_->setEnabled(false);
    slideOut(exit_, kCornerLift, Ease::SineInOut);
    slideOut(boosts_, -screenUp(), Ease::SineOut);
    slideOut(progress_, screenUp(), Ease::SineOut);
    slideOut(topToday_, screenUp(), Ease::SineOut);
    slideOut(coins_, kCornerLift, Ease::SineInOut);
}

void GameUI::updateTopTodayWithPlayer(Rover* rover) {
    if (topToday_) topToday_->updateTopRover(rover, true);
}

void GameUI::slideIn() {
    dropIn(*exit_, topLeft(), {0, 85}, kInSeconds);
    dropIn(*boosts_, {}, -screenUp(), kInSeconds);
    dropIn(*coins_, coinCounterPosition(), {0, 75}, kInSeconds / 2);
    // The progress bar is missing here because addProgressBar starts its entry itself.
    if (topToday_) dropIn(*topToday_, {}, screenUp(), kInSeconds);
}

void GameUI::addProgressBar(int zOrder) {
    // Half a screen above the screen's top.
    progress_ = add(at({visibleCenter().x, 1.5f * visibleSize().height}, ProgressBarUI::create()), zOrder);
    // On a screen 1000 high the bar comes from 1500 and rests at 800; the end of the race later
    // takes it to 675.
    progress_->run(moveTo(kInSeconds, onCenterLine(1.6f)));
}

void GameUI::slideForOffer(float direction) {
    // A direction of 1 clears the screen for the offer and -1 brings the widgets back. The
    // distances are the same both ways, so a finished pair of moves cancels out.
    slideOut(exit_, kCornerLift * direction, Ease::Linear);
    slideOut(boosts_, -screenUp() * direction, Ease::Linear);
    slideOut(progress_, screenUp() * direction, Ease::Linear, kOfferSlideTag);
    slideOut(topToday_, screenUp() * direction, Ease::Linear);
    slideOut(coins_, kCornerLift * direction, Ease::Linear);
}

}  // namespace marevane
