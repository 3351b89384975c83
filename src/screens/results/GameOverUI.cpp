/*
 * Builds the results screen with its nodes parked away from their resting places, slides them in
 * together after a delay, and then starts the counters. `sliders_` keeps the way in and the way
 * out of each parked node, so `enter` and `remove` only walk that list, and a new node joins both
 * by going through `park`. A tap that leaves the screen first asks `disableToLeave`, which turns
 * the shared menu off, and then goes to `UIManager`; `resumeCallback` turns the menu on again.
 */
#include "screens/results/GameOverUI.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "framework/Look.h"
#include "framework/Settings.h"
#include "framework/data/GameSaveData.h"
#include "framework/platform/KorvaFWHelper.h"
#include "framework/services/Screenshot.h"
#include "race/control/GameManager.h"
#include "screens/common/Buttons.h"
#include "screens/common/Layout.h"
#include "screens/common/Sounds.h"
#include "screens/common/Text.h"
#include "screens/counters/CoinUI.h"
#include "screens/counters/CupsUI.h"
#include "screens/counters/LevelUI.h"
#include "screens/flow/UIManager.h"
#include "screens/results/PointsCountUp.h"

namespace marevane {

using namespace engine;

namespace {

// Seconds.
constexpr float kEntryDelay = 1;
constexpr float kSlide = 1;
// Runs from `init`, as the entry delay does. The slide takes up second 1 to second 2, so the
// counters start a second after the nodes have come to rest.
constexpr float kCountingDelay = 3;

constexpr float kTitleSize = 150;
constexpr float kResultSize = 70;
constexpr int kRewardZOrder = 5;
constexpr int kFrontZOrder = 10;

constexpr int kMaxFlyingDiamonds = 25;

const char* titleText(bool multiplayer, bool win) {
    if (!multiplayer) return "GAME OVER";
    return win ? "YOU WIN" : "YOU LOSE";
}

const char* fanfare(bool multiplayer, bool win) {
    if (!multiplayer) return "fx_game_over.mp3";
    return win ? "fx_win_multi.mp3" : "fx_loose_multi.mp3";
}

std::string boast(bool multiplayer, bool win, int metres) {
    if (!multiplayer) {
        return fmt::format("My Rover has covered {} m... I'm the best space engineer! #Marevane", metres);
    }
    return win ? "I won the Rover battle!! Design your own rover and try yourself! #Marevane"
               : "Damn! I lost the rover battle :disappointed: Do you think you\u2019ll be better than me? "
                 "Then try #Marevane";
}

bool hasCachedLeaderboards(const CustomSaveData& data) {
    return !data.getLeaderboardPoints().isNull() && !data.getLeaderboardLevel().isNull() &&
           !data.getUsersPoints().isNull() && !data.getUsersLevel().isNull();
}

/// On the screen's horizontal middle line, `halfScreens` from the left.
Vec2 onMiddleLine(float halfScreens) {
    return {halfScreens * visibleCenter().x, visibleCenter().y};
}

}  // namespace

// `multiplayer_` reads `race_`, which therefore has to stay declared before it. `coins_` is still
// null here, so the callback must not run before `init` has made the counter.
GameOverUI::GameOverUI(bool win)
    : race_(GameManager::getInstance()),
      win_(win),
      multiplayer_(race_.raceMode == RaceMode::Multiplayer),
      diamonds_(*this, [this] { coins_->setCoins(); }) {}

bool GameOverUI::init() {
    setName("GAME_OVER");
    menu_ = add(Menu::create(), kFrontZOrder);
    addTitleAndButtons();
    if (multiplayer_) {
        addCups();
    } else {
        addRewards();
    }
    if (!hasCachedLeaderboards(GameSaveData::getInstance())) setEnabled(false, leaderboardButton_, cups_);

    run(after(kEntryDelay, [this] { enter(); }));
    run(after(kCountingDelay, [this] { startCounting(); }));
    scheduleUpdate();
    return true;
}

void GameOverUI::update(float seconds) {
    diamonds_.update(seconds);
}

void GameOverUI::remove() {
    diamonds_.vanish();
    setAllEnabled(*menu_, false);
    for (const Slider& slider : sliders_) slider.node->run(moveBy(kSlide, slider.exit, Ease::SineOut));
    run(sequence(delay(kSlide), removeSelf()));
}

void GameOverUI::resetCoins() {
    coins_->setCoins();
}

void GameOverUI::resumeCallback(Object* /*sender*/) {
    setAllEnabled(*menu_, true);
}

void GameOverUI::goHomeCallback(Object* sender) {
    if (disableToLeave()) UIManager::getInstance().goHomeCallback(sender);
}

void GameOverUI::replayCallback(Object* sender) {
    if (multiplayer_) {
        garageCallback(sender);
    } else if (disableToLeave()) {
        UIManager::getInstance().replayCallback(nullptr);
    }
}

void GameOverUI::leaderboardCallback(Object* /*sender*/) {
    if (disableToLeave()) UIManager::getInstance().leaderboardCallback(nullptr);
}

void GameOverUI::shareCallback(Object* /*sender*/) {
    playClick();
    // Without a saved screenshot the tap only clicks. Sharing does not leave the screen, so the
    // menu stays on.
    if (!FileUtils::isFileExist(screenshotPath())) return;
    const std::string storeLink = Settings::getInstance().linkHost + "/get/QVTKZD";
    KorvaFWHelper::shareScreen(boast(multiplayer_, win_, race_.getDist(Type::PLAYER)) + "\n" + storeLink,
                               "Marevane");
}

void GameOverUI::garageCallback(Object* /*sender*/) {
    if (disableToLeave()) UIManager::getInstance().backCallback(nullptr);
}

void GameOverUI::levelCallback(Object* sender) {
    UIManager::getInstance().levelCallback(sender);
}

void GameOverUI::bankCallback(Object* sender) {
    if (disableToLeave()) UIManager::getInstance().bankCallback(sender);
}

template <class T>
Ref<T> GameOverUI::park(Ref<T> node, Vec2 rest, Vec2 away) {
    // The list takes its copy of `node` before the move gives the reference away. With `away` at
    // {0, 160} the node starts 160 above `rest`, enters by -160 and leaves by +160.
    sliders_.push_back({node, -away, away});
    return at(rest + away, std::move(node));
}

void GameOverUI::addTitleAndButtons() {
    const Vec2 center = visibleCenter();
    const Vec2 below = -screenUp();
    const auto button = [this](const char* picture, auto handler, int disabledOpacity = kDimmed) {
        return menu_->add(makeButton(picture, onTap(this, handler), disabledOpacity));
    };

    level_ = menu_->add(LevelUI::create(onTap(this, &GameOverUI::levelCallback), false, LevelUI::Size::Big));
    park(level_, {center.x, center.y / 2}, below);

    coins_ = menu_->add(
        CoinUI::create(onTap(this, &GameOverUI::bankCallback), multiplayer_, CoinUI::CoinType::MenuButton));
    park(coins_, {visibleSize().width - kCornerInset.x, coinCounterPosition().y}, {0, 160});
    // Gives the coin counter a longer way out, 170 against 160 on the way in. `back()` is that
    // counter only while nothing else is parked in between.
    sliders_.back().exit = {0, 170};

    park(button("button_home.png", &GameOverUI::goHomeCallback), topLeft(), screenUp());
    const auto replay = park(button("button_replay.png", &GameOverUI::replayCallback, kFaint), center, below);

    // Halfway between the level counter's lower edge and the bottom, if the counter is anchored at
    // its middle. With `center.y` at 360 and a height of 120, that edge is at 180 - 60 = 120 and
    // the row at 60.
    const float rowY = (center.y - level_->getHeight()) / 4;
    leaderboardButton_ = button("button_leaderboard.png", &GameOverUI::leaderboardCallback);
    park(leaderboardButton_, {center.x, rowY}, below);
    park(button("button_share.png", &GameOverUI::shareCallback), {1.25f * center.x, rowY}, below);
    park(button("button_garage.png", &GameOverUI::garageCallback), {0.75f * center.x, rowY}, below);

    // Midway between the top of the replay button and the top of the screen. With `center.y` at
    // 360, a button 200 high and a screen 720 high, that is (460 + 720) / 2 = 590.
    const float titleY = (center.y + replay->getHeight() / 2 + visibleSize().height) / 2;
    const auto title = add(makeLabel(titleText(multiplayer_, win_), kTitleSize), kFrontZOrder);
    park(title, {center.x, titleY}, screenUp());
}

void GameOverUI::addCups() {
    // The sign comes from the result and the number from `abs`, so a delta of -12 after a defeat
    // reads "- 12" and not "- -12".
    const std::string change = (win_ ? "+ " : "- ") + std::to_string(std::abs(race_.cupsDelta));
    park(add(makeLabel(change, kResultSize), kFrontZOrder), onMiddleLine(0.5f), -screenRight());
    cups_ = menu_->add(CupsUI::create(onTap(this, &GameOverUI::leaderboardCallback), false));
    park(cups_, onMiddleLine(1.5f), screenRight());
}

void GameOverUI::addRewards() {
    const Vec2 left = -screenRight();
    points_ = park(add(PointsCountUp::create(kResultSize), kFrontZOrder), onMiddleLine(0.25f), left);

    // Takes the height of the points label, so `points_` has to be made first; its `init` has
    // already given the label a text to measure.
    const Vec2 secondLine = onMiddleLine(0.25f) - Vec2{0, points_->label().getHeight()};
    const auto diamonds =
        add(makeLabel("+ " + std::to_string(race_.earnedCoins()), kResultSize), kRewardZOrder);
    // Anchored at the left edge like the points, so both lines begin at the same x. The icon is
    // then placed by the label's width: 120 to the right of that edge for a width of 80.
    park(diamonds, secondLine, left)->setAnchorPoint({0, 0.5f});
    diamondIcon_ = add(Sprite::create("icon_diamond.png"), kRewardZOrder);
    park(diamondIcon_, secondLine + Vec2{1.5f * diamonds->getWidth(), 0}, left);

    const auto distance = add(makeLabel(metresText(race_.getDist(Type::PLAYER)), kResultSize), kRewardZOrder);
    park(distance, onMiddleLine(1.5f), screenRight());
}

void GameOverUI::enter() {
    for (const Slider& slider : sliders_) slider.node->run(moveBy(kSlide, slider.entry, Ease::SineIn));
    playSound(fanfare(multiplayer_, win_), 0.8f);
}

void GameOverUI::startCounting() {
    // The early return is needed: `points_` and `diamondIcon_` are null after a multiplayer race.
    if (multiplayer_) {
        cups_->update();
        return;
    }
    coins_->update(nullptr);
    // `level_->update()` returns the points that the label is to count, so it has to run before
    // `start`.
    points_->start(level_->update());
    const int earned = race_.earnedCoins();
    // The label shows the whole sum, but at most 25 diamonds fly: 25 earned passes 25 and 0.5, 40
    // earned passes 25 and 1.0.
    diamonds_.launch(diamondIcon_->getPosition(), std::min(earned, kMaxFlyingDiamonds),
                     earned > kMaxFlyingDiamonds ? 1.0f : 0.5f);
}

bool GameOverUI::disableToLeave() {
    // The level popup may open by itself between a touch and its release.
    const UIManager& flow = UIManager::getInstance();
    // Asked before the menu is touched, since disabling first would leave the buttons dead after a
    // refused tap.
    if (flow.isBusy() || flow.isCovered()) return false;
    setAllEnabled(*menu_, false);
    return true;
}

}  // namespace marevane
