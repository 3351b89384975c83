/*
 * Keeps a rover's pointers, flag, name and distance in place around it. Each step places both
 * pointers from the rover's position on the screen, which also settles whether it is at an edge,
 * then arranges the labels around the active pointer and lastly applies the warning blink. The
 * pointer's tag records which of the two is active. The nodes are children of the race world, so
 * positions are worked out on the screen and turned back by subtracting that world's position.
 */
#include "race/vehicle/Markers.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "framework/Look.h"
#include "framework/services/AudioManager.h"
#include "race/Tuning.h"
#include "race/control/GameManager.h"
#include "race/rover/Rover.h"

namespace marevane {

using namespace engine;

namespace {

constexpr float kTextSize = 30;
constexpr float kFlagScale = 0.25f;
constexpr float kPointerLift = 100;
constexpr float kFadeSeconds = 1;
constexpr float kRemovalSeconds = 1.5f;

// The pointer's tag.
constexpr int kSidePointerActive = 0;
constexpr int kPointerActive = 1;

Ref<Sprite> makeFlag(const std::string& country) {
    auto flag = Sprite::createWithSpriteFrameName(country + ".png");
    flag->setScale(kFlagScale);
    return flag;
}

}  // namespace

Markers::Markers(const Rover& rover, GameManager& race)
    : pointer(Sprite::create("icon_pointer.png")),
      sidePointer(Sprite::create("icon_pointer_side.png")),
      flag(makeFlag(rover.country)),
      nameLabel(makeLabel(rover.name, kTextSize)),
      distanceLabel(makeLabel("0", kTextSize, kBlack)),
      rover_(rover),
      race_(race) {
    distanceLabel->setPositionY(pointer->getHeight() / 2);
    nameLabel->setPositionY(pointer->getHeight() + 0.75f * nameLabel->getHeight());
    // Gives the pointer its first tag and makes the markers visible, so hiding them outside a race
    // has to come afterwards.
    fadeIn();
    setShown(race.state == ScreenState::Racing);
}

void Markers::addToRace() {
    // The user's markers lie one layer higher, so they stay on top where rovers meet.
    for (Node* marker : all()) race_.addChild(retain(marker), rover_.type == Type::PLAYER ? 11 : 10);
}

void Markers::remove() {
    for (Node* marker : all()) marker->removeFromParent();
    exist_ = false;
}

void Markers::endWarning() {
    // Forgets a warning in progress; showing the markers then brings back any that the blink had
    // just hidden.
    blink_ = {};
    show();
}

void Markers::hide() {
    // Their actions go on: a removal that is due still takes them away.
    for (Node* marker : all()) {
        marker->setOpacity(0);
        marker->setVisible(false);
    }
}

void Markers::fadeIn() {
    setAtEdge(false);
    show();
    // The side pointer takes no part in the fade, but hide has cleared its opacity as well, so it
    // is restored at once.
    sidePointer->setOpacity(kOpaque);
    for (Node* marker : all()) {
        if (marker == sidePointer.get()) continue;
        marker->setOpacity(0);
        marker->run(engine::fadeIn(kFadeSeconds));
    }
}

void Markers::fadeOut() {
    if (!exist_) return;
    for (Node* marker : all()) marker->run(engine::fadeOut(kFadeSeconds));
    // The removal comes half a second after the fade ends. It is tied to the rover's life because
    // the pointer belongs to the race too and can outlast the rover.
    pointer->run(after(kRemovalSeconds, whileAlive(&rover_, [this] { remove(); })));
}

void Markers::step(float seconds) {
    // Comes first because it chooses between the two label layouts and moves the pointer they are
    // measured from.
    placePointers();
    if (isAtEdge()) {
        placeLabelsBeside();
    } else {
        placeLabelsAbove();
    }
    showDistance();
    blink(seconds);
}

std::array<Node*, 5> Markers::all() const {
    return {pointer.get(), sidePointer.get(), flag.get(), nameLabel.get(), distanceLabel.get()};
}

bool Markers::isAtEdge() const {
    return pointer->getTag() == kSidePointerActive;
}

void Markers::setAtEdge(bool atEdge) {
    pointer->setTag(atEdge ? kSidePointerActive : kPointerActive);
    pointer->setVisible(!atEdge);
    sidePointer->setVisible(atEdge);
}

void Markers::setShown(bool shown) {
    activeMarker().setVisible(shown);
    flag->setVisible(shown);
    nameLabel->setVisible(shown);
    distanceLabel->setVisible(shown);
}

void Markers::placePointers() {
    const Vec2 camera = race_.getPosition();
    // With the race world at x -500, a rover at x 700 stands at 200 on the screen.
    const Vec2 onScreen = rover_.getPosition() + camera;
    const float screenWidth = visibleSize().width;
    const float middleY = visibleCenter().y;
    const Size label = distanceLabel->getContentSize();

    // The margin is the distance label's width: on a screen 400 wide with a label 30 wide, a rover
    // beyond 370 is off to the right and one below 30 off to the left.
    const bool offRight = onScreen.x > screenWidth - label.width;
    const bool atEdge = offRight || onScreen.x < label.width;
    // Visibility is switched only when the side changes. Doing it every frame would undo the
    // blink, which hides the same pointers.
    if (atEdge != isAtEdge()) {
        setAtEdge(atEdge);
        if (atEdge) sidePointer->setScaleX(offRight ? -1 : 1);
    }

    Vec2 side = onScreen;
    if (atEdge) {
        const float inset = sidePointer->getWidth() / 2;
        // With middleY at 200, the side pointer's height stays between 50 and 250.
        side = {offRight ? screenWidth - inset : inset, std::clamp(side.y, 0.25f * middleY, 1.25f * middleY)};
    }
    sidePointer->setPosition(side - camera);

    Vec2 above{onScreen.x, onScreen.y + kPointerLift};
    // Keeps the pointer in a band around the middle. With middleY at 200, a label 20 tall and a
    // pointer 40 tall, a rover at y 200 asks for 300, which is over 280, so the pointer stops at
    // 280.
    if (above.y > 1.5f * middleY - label.height) {
        above.y = 1.5f * middleY - pointer->getHeight() / 2;
    } else if (above.y < 0.5f * middleY + label.height) {
        above.y = 0.5f * middleY + pointer->getHeight() / 2;
    }
    pointer->setPosition(above - camera);
}

void Markers::placeLabelsAbove() {
    const Vec2 at = pointer->getPosition();
    const float height = pointer->getHeight();
    const Vec2 flagSize = Vec2{flag->getWidth(), flag->getHeight()} * kFlagScale;

    flag->setAnchorPoint(kAnchorCenter);
    // With a name 100 wide and a flag drawn 20 wide, the flag's centre is 55 left of the pointer,
    // and the name runs from -41 to 59.
    flag->setPosition(at + Vec2{-nameLabel->getWidth() / 2 - 5, 0.75f * (height + flagSize.y)});
    // Beside the flag, so that the two together stand over the pointer.
    nameLabel->setAnchorPoint({0, 0.5f});
    nameLabel->setPosition(flag->getPosition() + Vec2{flagSize.x / 2 + 4, 0});
    distanceLabel->setPosition(at + Vec2{-2, 0.15f * height});
}

void Markers::placeLabelsBeside() {
    const Vec2 at = sidePointer->getPosition();
    // The side pointer's mirroring doubles as the inward direction: -1 at the right edge, 1 at the
    // left. The anchor follows it, so the labels extend into the screen.
    const float inwards = sidePointer->getScaleX();
    const float anchorX = inwards < 0 ? 1 : 0;
    const float x = at.x + inwards * 0.55f * sidePointer->getWidth();

    // The flag stands on its lower edge just above the pointer's middle, and the name hangs from
    // its upper edge below it.
    flag->setAnchorPoint({anchorX, 0});
    flag->setPosition({x, at.y + 2.5f});
    nameLabel->setAnchorPoint({anchorX, 1});
    nameLabel->setPosition({x, at.y});
    distanceLabel->setPosition(at);
}

void Markers::showDistance() {
    // During a fade the label's text and scale stay as they are.
    if (distanceLabel->hasRunningActions()) return;
    distanceLabel->setString(std::to_string(race_.getDist(rover_.type)));
    const float room = activeMarker().getWidth();
    const bool tooWide = distanceLabel->getWidth() > (isAtEdge() ? 0.8f * room : room);
    distanceLabel->setScale(tooWide ? distanceLabel->getWidth() / room : 1);
}

void Markers::blink(float seconds) {
    const WarningBlink::Situation situation{.stuck = race_.getTime(rover_.type),
                                            .multiplayer = race_.raceMode == RaceMode::Multiplayer,
                                            .lead = race_.getDiffPos(rover_.type),
                                            .stuckLimit = tuning::stuckLimit(),
                                            .winningLead = tuning::winningLead()};
    switch (blink_.step(seconds, situation)) {
        case WarningBlink::Event::Toggle:
            // The active marker's visibility stands for the whole group, so no separate flag is
            // needed for the blink's phase.
            setShown(!activeMarker().isVisible());
            break;
        case WarningBlink::Event::Calm:
            show();
            break;
        case WarningBlink::Event::HalfPeriodOver:
            // Sounds only while the markers are hidden. The opponent's warning is heard like the
            // user's, a bot's is not.
            if (!activeMarker().isVisible() && rover_.type != Type::BOT) playSound("fx_beep.wav", 0.08f);
            break;
        case WarningBlink::Event::None:
            break;
    }
}

}  // namespace marevane
