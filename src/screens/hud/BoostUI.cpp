/*
 * Runs the four boost buttons of a race, each with a cooldown shade and a price tag. A button and
 * its tag share one callback: tap fires an idle boost at once, and one still active only after
 * buyReload has taken the price. Firing locks the four buttons for a second. From then on update
 * follows the player's state, sliding the shades and showing a boost as ready when it is no longer
 * active.
 */
#include "screens/hud/BoostUI.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/graphics/ClippingNode.h"
#include "framework/Look.h"
#include "framework/data/GameSaveData.h"
#include "framework/data/StatsManager.h"
#include "framework/platform/GameEvents.h"
#include "framework/services/AudioManager.h"
#include "race/control/GameManager.h"
#include "race/vehicle/Player.h"
#include "screens/common/Buttons.h"

namespace marevane {

using namespace engine;

namespace {

constexpr float kLockOutSeconds = 1;
constexpr float kQuickFade = 0.1f;
constexpr float kSlowFade = 0.5f;

constexpr int kButtonZOrder = 5;
constexpr int kShadeZOrder = 10;
constexpr int kPriceZOrder = 15;

struct Kind {
    const char* picture;
    const char* priceField;
    void (BoostUI::*handler)(Object*);
};

// Looked up by Active, so the rows have to stand in the order of that enum.
constexpr PerBoost<Kind> kKinds{{{
    {"icon_boost_1.png", "coin_speed", &BoostUI::boost1Callback},
    {"icon_boost_2.png", "coin_jump", &BoostUI::boost2Callback},
    {"icon_boost_3.png", "coin_fly", &BoostUI::boost3Callback},
    {"icon_boost_4.png", "coin_noclip", &BoostUI::boost4Callback},
}}};

int priceOf(Active boost) {
    return StatsManager::getInstance().getGlobalField<int>(kKinds[boost].priceField);
}

Vec2 positionOf(Active boost) {
    // Values 0 to 3 land at 0.2, 0.4, 0.6 and 0.8 of the screen's width.
    return {0.2f * (static_cast<int>(boost) + 1) * visibleSize().width, 0.25f * visibleCenter().y};
}

Ref<MenuItem> makePriceTag(const Node& button, int price, MenuCallback callback) {
    auto tag = MenuItem::create(std::move(callback));
    tag->setContentSize(button.getContentSize());
    const Vec2 middle = tag->getContentSize().center();
    tag->add(at(middle / 2, makeLabel(std::to_string(price) + " x ", 25)));
    const auto diamond = tag->add(at(middle, Sprite::create("icon_diamond.png")));
    tag->setPosition(button.getPosition() + diamond->getContentSize().center() / 2);
    // The tag starts disabled and transparent. It lies over the button, and enabled it would take
    // part in taps meant for a boost that is ready.
    tag->setEnabled(false);
    tag->setOpacity(0);
    return tag;
}

}  // namespace

void BoostUI::Slot::showFired() const {
    shade->setVisible(true);
    priceTag->setEnabled(true);
    // A fade-out from an earlier showReady may still be running and would work against this
    // fade-in.
    priceTag->stopAllActions();
    priceTag->run(fadeIn(kQuickFade));
}

void BoostUI::Slot::showReady(float fadeSeconds) const {
    button->setEnabled(true);
    shade->setVisible(false);
    priceTag->setEnabled(false);
    priceTag->stopAllActions();
    priceTag->run(fadeOut(fadeSeconds));
}

BoostUI::BoostUI() : race_(GameManager::getInstance()), saveData_(GameSaveData::getInstance()) {}

bool BoostUI::init() {
    setName("BOOST");
    const auto buttons = add(Menu::create(), kButtonZOrder);
    const auto priceTags = add(Menu::create(), kPriceZOrder);
    for (const Active boost : kAllBoosts) {
        Slot& slot = slots_[boost];
        const MenuCallback callback = onTap(this, kKinds[boost].handler);
        slot.button =
            buttons->add(at(positionOf(boost), makeButton(kKinds[boost].picture, callback, kFaint)));
        slot.priceTag = priceTags->add(makePriceTag(*slot.button, priceOf(boost), callback));

        // The shade is a plain rectangle; the mask's picture cuts it to shape. As the mask stays
        // in place, the shade disappears at its edge when it slides down.
        const auto mask = at(positionOf(boost), ClippingNode::create(Sprite::create("icon_cool_down.png")));
        mask->setAlphaThreshold(0.01f);
        const Size shadeSize{slot.button->getWidth(), 1.075f * slot.button->getHeight()};
        slot.shade = add(mask, kShadeZOrder)->add(makeFill(shadeSize, kBlack, kFaint));
        slot.shade->setVisible(false);
    }
    scheduleUpdate();
    return true;
}

void BoostUI::update(float seconds) {
    const Ref<Player> player = race_.player.lock();
    // Without a player everything stands still, the lock-out included.
    if (!player) return;
    for (const Active boost : kAllBoosts) {
        if (player->active[boost]) {
            // A disabled button marks a boost not yet shown as ready. The test keeps showReady
            // from starting its fade again in each frame, and the lock-out keeps it from enabling
            // a button too early.
            slideShade(*player, boost);
        } else if (lockOut_ <= 0 && !slots_[boost].button->isEnabled()) {
            slots_[boost].showReady(kSlowFade);
        }
    }
    if (lockOut_ > 0) countDownLockOut(*player, seconds);
}

void BoostUI::resetBoosts() {
    for (const Slot& slot : slots_.values) slot.showReady(kQuickFade);
}

void BoostUI::tap(Active boost) {
    const Ref<Player> player = race_.player.lock();
    // The order of the tests matters: an idle boost never reaches buyReload and costs nothing,
    // while an active one stops here if the reload is refused.
    if (!player || (player->active[boost] && !buyReload(*player, boost))) return;

    lockOut_ = kLockOutSeconds;
    for (const Slot& slot : slots_.values) slot.button->setEnabled(false);
    // This comes after the loop that disables the buttons. The price tag of the fired boost is
    // enabled during the lock-out, so a reload can be bought at once.
    slots_[boost].showFired();
    player->fire(boost);
    race_.resetTime(Type::PLAYER);
}

bool BoostUI::buyReload(Player& player, Active boost) {
    const int price = priceOf(boost);
    // Both calls take a change of the balance, so a price goes in as a negative number. The
    // balance is checked before the reset, and the coins go only once the reset has succeeded; a
    // refusal of either kind costs nothing.
    if (!saveData_.canSpend(-price) || !player.reset(boost)) {
        playSound("fx_no_diamond.wav", 0.3f);
        return false;
    }
    playSound("fx_buy_boost.mp3", 0.25f);
    saveData_.addCoins(-price);
    NotificationCenter::getInstance().post(GameEvents::kUpdateCoins);
    return true;
}

void BoostUI::slideShade(const Player& player, Active boost) {
    const int cooldown = cooldownOf(boost, saveData_.getLevel());
    // With 3 of 12 seconds left this is 0.25, and the shade sits three quarters of the button's
    // height down. A total of 0 counts as run out, which avoids the division.
    const float left = cooldown > 0 ? player.cooldown[boost] / cooldown : 0;
    slots_[boost].shade->setPositionY((left - 1) * slots_[boost].button->getHeight());
}

void BoostUI::countDownLockOut(const Player& player, float seconds) {
    lockOut_ -= seconds;
    if (lockOut_ > 0) return;
    for (const Active boost : kAllBoosts) {
        const Slot& slot = slots_[boost];
        // A boost that ran out during the lock-out still has its price tag enabled. It is passed
        // over here, because enabling its button would hide it from update, which has yet to
        // remove the tag and the shade.
        if (!player.active[boost] && !slot.priceTag->isEnabled()) slot.button->setEnabled(true);
    }
}

}  // namespace marevane
