#pragma once

#include "monkey/Dice.h"
#include "monkey/Hand.h"
#include "monkey/UnreliablePlatform.h"

namespace marevane::test {

/// The player. It knows just enough to get everywhere: which buttons are live, and how to draw a rover.
class Monkey {
public:
    Monkey(Dice& dice, Hand& hand, UnreliablePlatform& platform, Journal& journal)
        : dice_(dice), hand_(hand), platform_(platform), journal_(journal) {}

    /// Calm, or too fast for any screen, or in between.
    void changeMood();

    // One of these before each frame.
    void play(float seconds);
    /// As a sensible player makes for the menu.
    void headForMenu(float seconds);

private:
    bool isReady(float seconds);
    void act();
    bool answerDialog(bool agree);

    void tapButton();
    void tapAnywhere();
    void drag();
    void pressBack();
    void pressOtherKey();
    void type();
    void scroll();
    void loseTouches();
    void workOnRover();
    void drawOutline();
    void dragWheel();

    void dragBetween(engine::Vec2 from, engine::Vec2 to);
    engine::Vec2 anywhere();

    Dice& dice_;
    Hand& hand_;
    UnreliablePlatform& platform_;
    Journal& journal_;
    float longestPause_ = 1;  ///< Seconds between two actions.
    float pause_ = 0;
    bool finishesRaces_ = true;
};

}  // namespace marevane::test
