/*
 * Plays the game at random. play() moves the hand on each frame and, when its pause is over,
 * answers a dialog or picks a weighted action from act(); headForMenu() uses the same hand and
 * pause to back out to the menu instead. Touches and keys go through the Hand, while typing,
 * scrolling and cancelled touches reach the input directly. The choices come from dice_, so the
 * order of the rolls is part of a run.
 */
#include "monkey/Monkey.h"

#include "engine/input/InputDispatcher.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TouchArea.h"
#include "monkey/Garble.h"
#include "race/rover/Rover.h"
#include "screens/editor/CreationManager.h"
#include "support/GameDriver.h"
#include "support/SceneSearch.h"

namespace marevane::test {

using namespace engine;

namespace {

InputDispatcher& input() {
    return Director::getInstance().input();
}

bool isInEditor() {
    return GameDriver::state() == ScreenState::NewRover || GameDriver::state() == ScreenState::EditRover;
}

// A menu item counts only while enabled; other nodes need only be of a kind that accepts touches.
bool takesTaps(Node& node) {
    const auto* item = dynamic_cast<MenuItem*>(&node);
    return item ? item->isEnabled() : dynamic_cast<TouchArea*>(&node) || dynamic_cast<TextInputNode*>(&node);
}

/// One of the buttons that lead deeper into the game, or null.
Node* buttonOnward(Dice& dice) {
    std::vector<Node*> live;
    for (const char* picture :
         {"button_play.png", "button_single.png", "button_multi.png", "button_replay.png", "button_plus.png",
          "icon_arrow.png", "button_edit.png", "popup_icon_continue.png", "popup_icon_diamonds.png"}) {
        if (Node* button = findLiveButton(picture)) live.push_back(button);
    }
    return live.empty() ? nullptr : dice.pick(live);
}

void collectDialogButtons(const Node& node, bool agree, std::vector<const Node*>& buttons) {
    const std::string& name = node.getName();
    // "ok" suits either answer, as such a dialog may offer no choice.
    if (name == "ok" || name == (agree ? "return" : "cancel")) buttons.push_back(&node);
    for (const auto& child : node.getChildren()) collectDialogButtons(*child, agree, buttons);
}

}  // namespace

void Monkey::changeMood() {
    longestPause_ = dice_.pick({0.1f, 0.4f, 1.0f, 2.5f});
}

bool Monkey::isReady(float seconds) {
    // Runs even during a pause, or fingers already down would never move on or lift.
    hand_.step();
    pause_ -= seconds;
    return pause_ <= 0;
}

void Monkey::play(float seconds) {
    constexpr float kOverlapChance = 0.03f;
    // While a gesture is still under way, each ready frame has a 3 % chance of starting something
    // on top of it. pause_ is left alone here, so the next frame tries again.
    if (!isReady(seconds) || (!hand_.isIdle() && !dice_.chance(kOverlapChance))) return;
    pause_ = dice_.between(0, longestPause_);

    // Not rolled while racing, so the last roll before a race decides whether this one is to be
    // finished.
    if (GameDriver::state() != ScreenState::Racing) finishesRaces_ = dice_.chance(0.7f);
    if (dice_.chance(0.5f) && answerDialog(dice_.chance(0.5f))) return;
    act();
    // Two things in one frame.
    if (dice_.chance(0.1f)) act();
}

void Monkey::headForMenu(float seconds) {
    if (!isReady(seconds) || !hand_.isIdle()) return;
    pause_ = 0.5f;

    const ScreenState state = GameDriver::state();
    if (!Director::getInstance().overlay().getChildren().empty()) {
        // Outside these two states an open dialog is closed with the back key, not agreed to.
        const bool quitting = state == ScreenState::Racing || state == ScreenState::QuitConfirmation;
        if (!quitting || !answerDialog(true)) pressBack();
    } else if (!answerDialog(true) && state != ScreenState::Menu) {
        pressBack();
    }
}

void Monkey::act() {
    struct Action {
        int weight;
        void (Monkey::*perform)();
    };
    // In such a race 99 % of the actions are dropped when longestPause_ is 0.1, and 75 % when it
    // is 2.5.
    const bool keepsRacing = finishesRaces_ && GameDriver::state() == ScreenState::Racing;
    // Every boost restarts the stuck timer, so a race ends only when they are left alone.
    if (keepsRacing && dice_.chance(1 - longestPause_ / 10)) return;

    // Weights, not percentages. Outside the editor, with no text field in focus and back allowed,
    // they add up to 88, so a button is tapped in 55 of 88 cases; in the editor 200 of 288 go to
    // the rover.
    const Action actions[] = {
        {55, &Monkey::tapButton},
        {12, &Monkey::tapAnywhere},
        {10, &Monkey::drag},
        {keepsRacing ? 0 : 6, &Monkey::pressBack},
        {1, &Monkey::pressOtherKey},
        {input().getFocus() ? 100 : 1, &Monkey::type},
        {2, &Monkey::scroll},
        {1, &Monkey::loseTouches},
        {isInEditor() ? 200 : 0, &Monkey::workOnRover},
    };
    int total = 0;
    for (const Action& action : actions) total += action.weight;
    // A roll of 60 leaves 5 after the first action and -7 after the second, so tapAnywhere() runs.
    // A weight of 0 is never chosen, as the roll is still above 0 when its turn comes.
    int roll = dice_.whole(1, total);
    for (const Action& action : actions) {
        roll -= action.weight;
        if (roll <= 0) return (this->*action.perform)();
    }
}

/// False when no dialog is open, of the phone's or of the desktop's.
bool Monkey::answerDialog(bool agree) {
    // The phone's alert is answered at once. The desktop's dialog gets a tap, which lifts only in
    // a later step and is dropped if both fingers are busy.
    if (platform_.hasOpenAlert()) {
        platform_.answerAlert(agree);
        return true;
    }
    const auto& dialogs = Director::getInstance().overlay().getChildren();
    std::vector<const Node*> buttons;
    // Only the last dialog, the one on top, is answered.
    if (!dialogs.empty()) collectDialogButtons(*dialogs.back(), agree, buttons);
    if (!buttons.empty()) hand_.tap(middleOf(*dice_.pick(buttons)));
    return !buttons.empty();
}

void Monkey::tapButton() {
    std::vector<Node*> buttons = nodesOnScreen(takesTaps);
    // Erasing null, when there is no such button, removes nothing.
    if (finishesRaces_) std::erase(buttons, findLiveButton("button_exit.png"));
    if (buttons.empty()) return tapAnywhere();

    const Node* button = dice_.chance(0.4f) ? buttonOnward(dice_) : nullptr;
    if (!button) button = dice_.pick(buttons);
    // Now and then the finger stays down while the game moves on.
    const int frames = dice_.chance(0.1f) ? dice_.whole(5, 150) : dice_.whole(1, 4);
    hand_.tap(dice_.near(middleOf(*button), 15), frames);
}

void Monkey::tapAnywhere() {
    // Rolled before the call, because anywhere() rolls as well and the order of arguments is not
    // fixed.
    const int frames = dice_.pick({1, 2, 60});
    hand_.tap(anywhere(), frames);
}

void Monkey::drag() {
    const Vec2 from = anywhere();
    dragBetween(from, dice_.near(from, visibleSize().width / 2));
}

void Monkey::pressBack() {
    hand_.press(Key::Escape);
}

void Monkey::pressOtherKey() {
    hand_.press(dice_.pick({Key::Backspace, Key::Enter, Key::Other}));
}

void Monkey::type() {
    if (input().getFocus() && dice_.chance(0.3f)) {
        for (int left = dice_.whole(1, 20); left > 0; --left) hand_.press(Key::Backspace);
        return;
    }
    // Also reached without a focus, so text may arrive that no field is waiting for.
    const std::string text = dice_.chance(0.3f) ? awkwardText(dice_) : "ab";
    journal_.note("types {} bytes", text.size());
    input().textTyped(text);
}

void Monkey::scroll() {
    const float notches = dice_.between(-20, 20);
    input().scrolled(anywhere(), notches);
}

void Monkey::loseTouches() {
    journal_.note("the touches are lost");
    // Half the time the game is not told, and a finger that it still believes to be down may come
    // down again.
    if (dice_.chance(0.5f)) input().cancelTouches();
    hand_.forget();
}

void Monkey::workOnRover() {
    const auto& editor = GameDriver::flow().editor;
    // The state can name the editor while the screen itself is not there.
    if (!editor) return;
    editor->rover ? dragWheel() : drawOutline();
}

void Monkey::drawOutline() {
    Oval oval = GameDriver::ovalAroundEngine();
    // The box is an origin and a size: 90 to 490 across and 70 to 230 up.
    oval.radii = dice_.within({{90, 70}, {400, 160}});
    oval.points = dice_.whole(5, 50);
    oval.turns = dice_.between(0.8f, 1) * dice_.pick({-1.0f, 1.0f});
    // The other outlines are almost closed ovals around the engine. These may be off centre,
    // wobbly, spiralling, or anything from a quarter turn to two and a half.
    if (dice_.chance(0.4f)) {
        oval.center = dice_.near(oval.center, 60);
        oval.turns *= dice_.between(0.3f, 2.5f);
        oval.wobble = dice_.between(0, 60);
        oval.growth = dice_.between(-40, 40);
    }
    hand_.trace(oval.path());
}

/// A new wheel or one of the rover's, by its hub or its rim, to the outline or to anywhere.
void Monkey::dragWheel() {
    const Rover& rover = *GameDriver::flow().editor->rover;
    const Node* supply = findOnScreen("nwheels_area.png");
    if (!supply) return;

    // Starts half the picture's height below its lower edge.
    Vec2 from = middleOf(*supply) - Vec2{0, supply->getHeight()};
    if (!rover.gears.empty() && dice_.chance(0.3f))
        from = dice_.near(dice_.pick(rover.gears)->getPosition(), 40);
    Vec2 to = dice_.pick(rover.positionsDraw);
    // Wheels below make a rover that gets somewhere.
    if (const Vec2 other = dice_.pick(rover.positionsDraw); other.y < to.y) to = other;
    dragBetween(from, dice_.chance(0.8f) ? to : anywhere());
}

void Monkey::dragBetween(Vec2 from, Vec2 to) {
    const int steps = dice_.whole(1, 15);
    std::vector<Vec2> path;
    // Both ends are included: three steps from 0 to 90 give 0, 30, 60 and 90, and the finger lifts
    // on the fourth frame.
    for (int i = 0; i <= steps; ++i) path.push_back(from + (to - from) * (static_cast<float>(i) / steps));
    hand_.trace(path);
}

Vec2 Monkey::anywhere() {
    return dice_.within({{0, 0}, visibleSize()});
}

}  // namespace marevane::test
