/*
 * Offers the player two rewards for watching a video after a run: going on with the race, or
 * doubling its diamonds. A tap leads through askForVideo, which disables the menu and sets
 * videoPending_; when the same callback is called again, it reads the outcome from the race's
 * flags. A granted continue returns to the race, a granted doubling ends the run, and otherwise
 * offerWhatIsLeft opens the choices again.
 */
#include "screens/offer/ContinueUI.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "framework/Look.h"
#include "framework/services/Screenshot.h"
#include "race/control/GameManager.h"
#include "screens/common/Buttons.h"
#include "screens/common/Sounds.h"
#include "screens/flow/UIManager.h"
#include "screens/video/VideoManager.h"

namespace marevane {

using namespace engine;

namespace {

constexpr float kPanelScale = 0.8f;
constexpr float kScaleSeconds = 0.25f;

}  // namespace

ContinueUI::ContinueUI() : race_(GameManager::getInstance()) {}

bool ContinueUI::init() {
    panel_ = add(at(visibleCenter(), Sprite::create("popup_panel.png")));
    const auto [width, height] = panel_->getContentSize();
    panel_->add(at({width / 2, 0.7f * height}, makeLabel("CONTINUE YOUR RACE or DOUBLE YOUR DIAMONDS", 60)));
    addButtons();
    offerWhatIsLeft();

    const auto diamonds = panel_->add(makeLabel(std::to_string(race_.getDiamonds()), 80));
    // Up by half the difference in height, which lines up the two tops: 20 for a button of 120 and
    // a label of 80. This needs the buttons to be in place already.
    diamonds->setPosition(double_->getPosition() +
                          Vec2{-diamonds->getWidth(), (double_->getHeight() - diamonds->getHeight()) / 2});

    // The panel is not yet to be seen, so the picture for sharing shows only the race.
    takeScreenshot();
    panel_->setScale(0);
    panel_->run(scaleTo(kScaleSeconds, kPanelScale));
    return true;
}

void ContinueUI::continueCallback(Object* sender) {
    // The first call is the tap, and a call while a video is pending is its answer. The disabled
    // menu keeps a second tap from passing for one.
    if (!videoPending_) {
        askForVideo(VideoManager::kContinue);
    } else if (race_.continueGranted) {
        UIManager::getInstance().continueCallback(sender);
        remove();
    } else {
        offerWhatIsLeft();
    }
}

void ContinueUI::doubleCoinCallback(Object* /*sender*/) {
    if (!videoPending_) {
        askForVideo(VideoManager::kDouble);
    } else if (race_.coinsDoubled) {
        endRun();
    } else {
        offerWhatIsLeft();
    }
}

void ContinueUI::exitCallback(Object* /*sender*/) {
    // A call that does not come from a tap is dropped too while a video is pending or the panel is
    // closing.
    if (!close_->isEnabled()) return;
    playBack();
    endRun();
}

void ContinueUI::remove() {
    setAllEnabled(*menu_, false);
    // Stops an opening that is still running, so that two scalings do not work against each other.
    panel_->stopAllActions();
    panel_->run(scaleTo(kScaleSeconds, 0.0f));
    run(sequence(delay(kScaleSeconds), removeSelf()));
}

void ContinueUI::addButtons() {
    const auto [width, height] = panel_->getContentSize();
    continue_ = makeButton("popup_icon_continue.png", onTap(this, &ContinueUI::continueCallback));
    continue_->setPosition({0.6f * continue_->getWidth(), 0.6f * continue_->getHeight()});
    double_ = makeButton("popup_icon_diamonds.png", onTap(this, &ContinueUI::doubleCoinCallback));
    double_->setPosition({width - 0.7f * double_->getWidth(), 0.6f * double_->getHeight()});
    close_ =
        at({width, height}, makeButton("popup_close.png", onTap(this, &ContinueUI::exitCallback), kOpaque));
    menu_ = panel_->add(Menu::create({continue_, close_, double_}));
}

void ContinueUI::offerWhatIsLeft() {
    videoPending_ = false;
    continue_->setEnabled(!race_.continueGranted);
    // With no diamonds there is nothing to double, so continuing and closing are what remains.
    double_->setEnabled(race_.getDiamonds() > 0 && !race_.coinsDoubled);
    close_->setEnabled(true);
}

void ContinueUI::askForVideo(const char* kind) {
    setAllEnabled(*menu_, false);
    // Set before the video is asked for, so that an answer given during that call is already taken
    // as one.
    videoPending_ = true;
    playClick();
    VideoManager::getInstance().showVideo(kind);
}

void ContinueUI::endRun() {
    race_.completed(false, true);
    remove();
}

}  // namespace marevane
