/*
 * Shows a distance and a rover in a bar at the top of the screen, either the saved record's or the
 * player's. Saved data passes through `savedRecord` and `showRecord` into `updateTopRover`, the
 * one place where rover, name and distance change together. While the race is on, `update` counts
 * seconds, keeps the player's distance current and now and then asks the backend for a newer
 * record. The answer comes back as a notification to `checkForUpdate`, which decides whether the
 * record shown has to change.
 */
#include "screens/hud/TopTodayUI.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/core/NotificationCenter.h"
#include "framework/Look.h"
#include "framework/backend/CustomLoginManager.h"
#include "framework/data/GameSaveData.h"
#include "framework/data/Json.h"
#include "race/control/GameManager.h"
#include "race/rover/Rover.h"
#include "screens/common/Buttons.h"
#include "screens/common/Text.h"

namespace marevane {

using namespace engine;

namespace {

constexpr float kRefreshSeconds = 300;
constexpr float kSwapSeconds = 1;  ///< Each way.
constexpr float kFontSize = 30;
constexpr float kRoverScale = 0.08f;
/// Of the bar's width: what the rover's picture leaves for the name.
constexpr float kNameShare = 0.34f;

}  // namespace

struct TopTodayUI::Record {
    RoverRecord rover;
    int metres = 0;
};

TopTodayUI::TopTodayUI() : race_(GameManager::getInstance()) {}

bool TopTodayUI::init() {
    bar_ = add(Sprite::create("bar_top_today.png"));
    bar_->setPosition({visibleCenter().x, visibleSize().height - bar_->getHeight() / 2});
    const auto caption = add(makeLabel("TOP TODAY", kFontSize));
    caption->setPosition(bar_->getPosition() + Vec2{0.75f * caption->getWidth() - bar_->getWidth() / 2, 0});

    // Both labels hang from the same point on the bar's middle line. The distance has its lower
    // right corner there and the name its upper right one, so they stack and grow to the left.
    const Vec2 right = bar_->getPosition() + Vec2{0.45f * bar_->getWidth(), 0};
    distance_ = add(at(right, makeLabel("", kFontSize)));
    distance_->setAnchorPoint({1, 0});
    name_ = add(at(right, makeLabel("", kFontSize)));
    name_->setAnchorPoint({1, 1});

    if (const auto record = savedRecord()) showRecord(*record);
    scheduleUpdate();
    return true;
}

void TopTodayUI::update(float seconds) {
    if (race_.state != ScreenState::Racing) return;
    sinceRefresh_ += seconds;
    if (sinceRefresh_ >= kRefreshSeconds) refresh();
    if (showsPlayer_) showPlayerDistance();
}

void TopTodayUI::updateTopRover(Rover* rover, bool isPlayer) {
    if (!rover) return;
    // The copy gives the strip a node of its own to scale and place, so the player's rover is left
    // as it is.
    swapTo(isPlayer ? Rover::create(rover->toRecord(), "") : retain(rover));
    name_->setString(presentableName(rover->name));
    shrinkToFit(*name_, kNameShare * bar_->getWidth());

    showsPlayer_ = isPlayer;
    if (isPlayer) {
        showPlayerDistance();
    } else {
        race_.dayScore = recordMetres_;
        distance_->setString(metresText(recordMetres_));
    }
}

void TopTodayUI::checkForUpdate() {
    NotificationCenter::getInstance().removeObserver(this, CustomLoginManager::DID_GET_TOP_TODAY);
    const auto record = savedRecord();
    if (!record) return;
    // Against the player only a farther record counts. Against another record any difference does,
    // even a lower one: with 500 m shown, 480 m replaces it.
    const bool isNews =
        showsPlayer_ ? record->metres > race_.getDist(Type::PLAYER) : record->metres != recordMetres_;
    if (isNews) showRecord(*record);
}

std::optional<TopTodayUI::Record> TopTodayUI::savedRecord() {
    const Json::Value top = GameSaveData::getInstance().getTopToday();
    auto rover = RoverRecord::fromJson(json::member(top, "top_rover_today"));
    if (!rover || !isSafeToBuild(*rover)) return std::nullopt;
    return Record{std::move(*rover), json::asInt(json::member(top, "day_score"))};
}

void TopTodayUI::showRecord(const Record& record) {
    // Must come first, as `updateTopRover` reads it for both the label and the race's `dayScore`.
    recordMetres_ = record.metres;
    updateTopRover(Rover::create(record.rover, "").get(), false);
}

void TopTodayUI::swapTo(const Ref<Node>& rover) {
    // The first rover has nothing to replace and appears at once, without the slide.
    const Ref<Node> previous = std::exchange(rover_, add(rover));
    place(*rover);
    if (!previous) return;

    rover->setVisible(false);
    const auto swap = [previous, rover] {
        previous->removeFromParent();
        rover->setVisible(true);
    };
    // The bar's lower edge is one bar height below the top of the screen, so a lift of 1.5 heights
    // takes it half a height out of view. The rovers are exchanged there, unseen.
    const Vec2 lift{0, 1.5f * bar_->getHeight()};
    run(sequence(moveBy(kSwapSeconds, lift), call(swap), moveBy(kSwapSeconds, -lift)));
}

/// A rover's points are those of the editor's screen, so its origin lies below and left of its picture.
void TopTodayUI::place(Node& rover) const {
    rover.setScale(kRoverScale);
    rover.setPosition(bar_->getPosition() - Vec2{0.075f * bar_->getWidth(), 0.375f * bar_->getHeight()});
}

void TopTodayUI::showPlayerDistance() {
    distance_->setString(metresText(race_.getDist(Type::PLAYER)));
}

void TopTodayUI::refresh() {
    // Restarted before the answer is in, so the next request is a full interval of racing away
    // whether or not one comes.
    sinceRefresh_ = 0;
    CustomLoginManager::getInstance().getTopTodayData();
    NotificationCenter::getInstance().addObserver(this, CustomLoginManager::DID_GET_TOP_TODAY,
                                                  [this] { checkForUpdate(); });
}

}  // namespace marevane
