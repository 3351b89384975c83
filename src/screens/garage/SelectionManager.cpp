/*
 * Builds the garage and turns its taps into requests to the flow. The saved records are read once
 * for the pages: one for each record, then one for adding a rover while there is room. The page in
 * view lives in the flow's selectedPage, which the carousel changes through a reference, so
 * enableRoverButtons has to run after a page change. Taps go through whenIdle, which drops them
 * while something moves. The launch, edit, home, bank and add handlers also lock the buttons, and
 * resumeCallback gives them back.
 */
#include "screens/garage/SelectionManager.h"

#include "engine/actions/Actions.h"
#include "framework/Look.h"
#include "framework/data/GameSaveData.h"
#include "framework/platform/NativeUtils.h"
#include "race/rover/Rover.h"
#include "screens/common/Layout.h"
#include "screens/common/Sounds.h"
#include "screens/counters/CoinUI.h"
#include "screens/counters/LevelUI.h"
#include "screens/flow/UIManager.h"
#include "screens/garage/Carousel.h"

namespace marevane {

using namespace engine;

namespace {

constexpr float kArrowFadeSeconds = 0.1f;
/// In widths of a page. A name can be of any length, and would run into the next page.
constexpr float kWidestName = 0.9f;

Ref<MenuItem> makePlainButton(const char* picture, MenuCallback callback) {
    return MenuItemSprite::create(Sprite::create(picture), nullptr, std::move(callback));
}

void fadeTowards(Node& arrow, int opacity) {
    // This is asked for in each frame, so a fade starts only if none is running and the opacity is
    // not yet right. When the page changes during a fade, that fade ends first and the next one
    // follows.
    if (!arrow.hasRunningActions() && arrow.getOpacity() != opacity)
        arrow.run(fadeTo(kArrowFadeSeconds, opacity));
}

}  // namespace

int savedRoverCount() {
    return static_cast<int>(GameSaveData::getInstance().getTarvels().size());
}

Vec2 SelectionManager::roverSpot() {
    return {0.25f * visibleSize().width, 0.325f * visibleSize().height};
}

SelectionManager::SelectionManager() : flow_(UIManager::getInstance()) {}

bool SelectionManager::init() {
    setName("SELECTION_MANAGER");
    items_ = add(Menu::create(), 1);
    addItems();
    addPages();
    // From here on the carousel and the rovers are needed, so addPages must have run.
    enableRoverButtons();
    // Set directly, so that an arrow without a page to lead to does not fade out as the garage
    // opens.
    leftArrow_->setOpacity(arrowOpacity(-1));
    rightArrow_->setOpacity(arrowOpacity(1));
    listenForSwipes();
    scheduleUpdate();
    return true;
}

void SelectionManager::addItems() {
    using Self = SelectionManager;
    const Vec2 middle = visibleCenter();
    items_->addChild(at({middle.x, topLeft().y},
                        LevelUI::create(whenIdle(&Self::levelCallback), true, LevelUI::Size::Small)));
    coins_ = items_->add(at(coinCounterPosition(), CoinUI::create(whenIdle(&Self::coinCallback), true,
                                                                  CoinUI::CoinType::MenuButton)));
    buttons_.addTo(*items_, {.single = whenIdle(&Self::spCallback),
                             .multi = whenIdle(&Self::mpCallback),
                             .edit = whenIdle(&Self::editCallback),
                             .trash = whenIdle(&Self::delCallback)});
    items_->addChild(at(topLeft(), makeButton("button_home.png", whenIdle(&Self::backCallback))));

    leftArrow_ = items_->add(makePlainButton("icon_arrow.png", whenIdle(&Self::arrowLCallback)));
    // One picture serves both sides; the negative scale mirrors it.
    leftArrow_->setScaleX(-1);
    leftArrow_->setPosition({leftArrow_->getWidth(), middle.y});
    rightArrow_ = items_->add(makePlainButton("icon_arrow.png", whenIdle(&Self::arrowRCallback)));
    rightArrow_->setPosition({visibleSize().width - rightArrow_->getWidth(), middle.y});
}

void SelectionManager::addPages() {
    const auto records = GameSaveData::getInstance().getTarvels();
    const int count = static_cast<int>(records.size());
    // The carousel holds a reference to selectedPage, not a copy. That is how a swipe or an arrow
    // reaches the flow.
    carousel_ = add(make<Carousel>(garagePages(count), flow_.selectedPage), 1);
    Node& strip = carousel_->strip();
    const Vec2 middle = visibleCenter();

    int page = 1;
    for (const auto& record : records) {
        const Vec2 origin = Carousel::pageOrigin(page++);
        // A damaged record still adds a null entry and uses up its page. Page n therefore belongs
        // to rovers_[n - 1], which getSelected relies on.
        rovers_.push_back(record ? Rover::create(*record, NativeUtils::getCountryCode()) : nullptr);
        if (!record) continue;
        strip.add(at(origin + roverSpot(), rovers_.back()), 1)->setScale(kRoverScale);
        const auto name =
            strip.add(at(origin + Vec2{middle.x, 0.65f * middle.y}, makeLabel(record->name, 50)), 2);
        shrinkToFit(*name, kWidestName * visibleSize().width);
    }
    // The loop has left `page` one past the last record. With 3 records the plus button goes on
    // page 4; with 5 there is no such page and addButton_ stays null.
    if (count < kMaxRovers) {
        addButton_ = at(Carousel::pageOrigin(page) + Vec2{middle.x, 1.1f * middle.y},
                        makePlainButton("button_plus.png", whenIdle(&SelectionManager::addCallback)));
        // This button sits in a menu of its own on the strip, so that it moves with its page. It
        // is not among items_, and setLocked has to name it separately.
        strip.addChild(Menu::create({addButton_}));
    }
}

void SelectionManager::listenForSwipes() {
    // If the flow leaves the garage during a swipe, the travel is taken as 0. The strip then
    // settles on the page it started from, and the rover the flow is working on stays selected.
    const auto release = [this](float travel) {
        carousel_->release(isInCharge() ? travel : 0);
        enableRoverButtons();
    };
    TouchListener listener;
    // The state is asked first, so a touch outside the garage state never takes hold of the strip.
    listener.onBegan = [this](const Touch&) { return isInCharge() && carousel_->grab(); };
    listener.onMoved = [this](const Touch& touch) { carousel_->drag(touch.delta().x); };
    // The whole way from the first touch counts, not the last movement: a finger that goes out and
    // comes back leaves the page as it was.
    listener.onEnded = [release](const Touch& touch) { release(touch.location.x - touch.startLocation.x); };
    listener.onCancelled = [release](const Touch&) { release(0); };
    setTouchListener(std::move(listener));
}

void SelectionManager::update(float /*seconds*/) {
    fadeTowards(*leftArrow_, arrowOpacity(-1));
    fadeTowards(*rightArrow_, arrowOpacity(1));
}

int SelectionManager::arrowOpacity(int direction) const {
    return carousel_->hasPage(flow_.selectedPage + direction) ? kOpaque : 0;
}

Rover* SelectionManager::getSelected() const {
    const auto index = static_cast<std::size_t>(flow_.selectedPage - 1);
    // Page 1 is index 0. On the page that adds a rover the index equals the size, and the answer
    // is null without reading past the end.
    return index < rovers_.size() ? rovers_[index].get() : nullptr;
}

bool SelectionManager::isInCharge() const {
    return flow_.state() == ScreenState::Garage;
}

MenuCallback SelectionManager::whenIdle(Handler handler) {
    return [this, handler](Object* sender) {
        // Checked when the tap arrives, not when the callback is made. That is why addItems can
        // hand out callbacks before the carousel exists.
        const bool moving = flow_.isBusy() || carousel_->isTurning() || carousel_->isHeld();
        if (isInCharge() && !moving) (this->*handler)(sender);
    };
}

void SelectionManager::setLocked(bool locked) {
    setAllEnabled(*items_, !locked);
    setEnabled(!locked, addButton_);
}

void SelectionManager::enableRoverButtons() {
    // With records for pages 1 and 2, page 3 adds a rover and has these three buttons and the
    // trash disabled. If the record of page 2 is damaged, page 2 keeps just the trash.
    setEnabled(getSelected() != nullptr, buttons_.single, buttons_.multi, buttons_.edit);
    // Also for a damaged record, which would otherwise keep its page for good.
    buttons_.trash->setEnabled(flow_.selectedPage <= static_cast<int>(rovers_.size()));
}

void SelectionManager::resumeCallback(Object* /*sender*/) {
    // Unlocking enables the whole menu, the rover buttons included, so enableRoverButtons has to
    // come second to switch off those the page has no use for.
    setLocked(false);
    enableRoverButtons();
}

void SelectionManager::resetCoins() {
    coins_->setCoins();
}

void SelectionManager::spCallback(Object* sender) {
    // The lock comes before the call, here and in the handlers below that use it. Set afterwards,
    // it would undo a resumeCallback that came during the call and leave the garage without
    // buttons.
    setLocked(true);
    flow_.launchSPCallback(sender);
}

void SelectionManager::mpCallback(Object* sender) {
    setLocked(true);
    flow_.launchMPCallback(sender);
}

void SelectionManager::editCallback(Object* sender) {
    setLocked(true);
    flow_.editCallback(sender);
}

void SelectionManager::delCallback(Object* sender) {
    // No lock here: the garage keeps its buttons while the flow deals with the request. The same
    // goes for levelCallback.
    flow_.delCallback(sender);
}

void SelectionManager::backCallback(Object* sender) {
    setLocked(true);
    flow_.backCallback(sender);
}

void SelectionManager::levelCallback(Object* sender) {
    flow_.levelCallback(sender);
}

void SelectionManager::coinCallback(Object* sender) {
    setLocked(true);
    flow_.bankCallback(sender);
}

void SelectionManager::addCallback(Object* sender) {
    // Returning before the lock matters, since nothing would follow to release it.
    if (GameSaveData::getInstance().getTutorialCreation()) return;
    setLocked(true);
    flow_.addRoverCallback(sender);
}

void SelectionManager::arrowLCallback(Object* /*sender*/) {
    // On the first page turn returns false, and the tap makes no sound.
    if (carousel_->turn(-1)) playBack();
    enableRoverButtons();
}

void SelectionManager::arrowRCallback(Object* /*sender*/) {
    if (carousel_->turn(1)) playClick();
    enableRoverButtons();
}

}  // namespace marevane
