/*
 * Builds one ranking's panel and passes data on to its podium and its two lists. Creation lays out
 * the backing, tabs and optional login button; `showTop` then fills the podium and `showList`
 * makes the list of one scope. A tap on a tab only runs the caller's callback, and the tab changes
 * when `select` is called. `select`, `refillLists` and `scrollToOwnRows` use the lists unchecked,
 * so `showList` must have run for both scopes before them.
 */
#include "screens/leaderboard/LeaderboardPanel.h"

#include "engine/graphics/ClippingNode.h"
#include "framework/Look.h"
#include "framework/data/GameSaveData.h"
#include "screens/common/Buttons.h"
#include "screens/leaderboard/RowView.h"

namespace marevane {

using namespace engine;

namespace {

constexpr float kPodiumPitch = 50;

}  // namespace

Ref<LeaderboardPanel> LeaderboardPanel::create(LdbType order, const Taps& taps) {
    auto panel = make<LeaderboardPanel>(order);
    panel->layOut(taps);
    return panel;
}

void LeaderboardPanel::showTop() {
    const CustomSaveData& data = GameSaveData::getInstance();
    const Json::Value top =
        order_ == LdbType::Level ? data.getLeaderboardLevel() : data.getLeaderboardPoints();
    // The podium is rebuilt from nothing, so a repeated call leaves no old lines behind.
    podium_->removeAllChildren();
    int rank = 0;
    for (const LeaderboardRow& row : podiumRows(top, LeaderboardRow::ofPlayer(), order_)) {
        const auto line =
            podium_->add(RowView::create({getWidth(), kPodiumPitch}, order_, RowView::Place::Podium));
        // `rank` is still counted from 0 here and is raised on the next line. The lines lie 25, 75
        // and 125 points below 0.91 of the panel's height and are shown as ranks 1, 2 and 3.
        line->setPositionY(0.91f * getHeight() - (rank + 0.5f) * kPodiumPitch);
        line->showOnPodium(row, ++rank);
    }
}

void LeaderboardPanel::showList(LdbScope scope) {
    auto& list = tab(scope).list;
    if (list) list->removeFromParent();
    list = LeaderboardTableView::createWithSize({getWidth(), 0.55f * getHeight() + 2}, order_, scope);
    // The frame stands at the panel's centre, so the negative centre brings the list back to the
    // panel's own origin. Visibility is set before `refill` because a hidden list reports no rows
    // to its table.
    listFrame_->add(at(-getContentSize().center(), list))->setVisible(scope == selected_);
    list->refill();
    list->scrollToOwnRow();
}

void LeaderboardPanel::select(LdbScope scope) {
    tab(selected_).list->setVisible(false);
    selected_ = scope;
    showSelection();

    LeaderboardTableView& list = *tab(scope).list;
    // The list has to be visible before it is refilled, or its table would count zero rows and
    // stay blank.
    list.setVisible(true);
    list.refill();
    list.scrollToOwnRow();
}

void LeaderboardPanel::refillLists() {
    for (const Tab& each : tabs_) each.list->refill();
}

void LeaderboardPanel::scrollToOwnRows() {
    for (const Tab& each : tabs_) each.list->scrollToOwnRow();
}

void LeaderboardPanel::removeLoginButton() {
    // The menu owns the button and `login_` only points to it. Clearing it keeps `showSelection`
    // from touching a removed button.
    if (login_) login_->removeFromParent();
    login_ = nullptr;
}

void LeaderboardPanel::layOut(const Taps& taps) {
    const auto backing = add(Sprite::create("panel_bg.png"));
    // The panel takes its size from the backing. Everything below is placed by that size, so this
    // has to come first.
    setContentSize(backing->getContentSize());
    setAnchorPoint(kAnchorCenter);
    const Vec2 center = getContentSize().center();
    backing->setPosition(center);
    add(at({center.x, getHeight()},
           makeLabel(order_ == LdbType::Level ? "SINGLE PLAYER" : "MULTI PLAYER", 50)));

    const auto frame = add(at(center, ClippingNode::create(Sprite::create("panel_bg_mask.png"))));
    frame->setAlphaThreshold(0.001f);
    listFrame_ = frame;
    podium_ = add(Node::create());

    menu_ = add(Menu::create());
    addTab(LdbScope::Global, "Global", taps.global);
    addTab(LdbScope::Friends, "Friends", taps.friends);
    if (taps.login) {
        login_ = menu_->add(makeButton("button_fb.png", taps.login));
        login_->setPosition({center.x, getHeight() / 4 - login_->getHeight() / 2});
    }
    showSelection();
}

void LeaderboardPanel::addTab(LdbScope scope, const char* caption, const MenuCallback& callback) {
    // The selected tab is the disabled one.
    const auto button = menu_->add(MenuItemSprite::create(Sprite::create("panel_top_empty.png"),
                                                          Sprite::create("panel_top_full.png"), callback));
    // Half a button's width to either side makes the two tabs meet at the panel's middle.
    const float side = scope == LdbScope::Global ? -0.5f : 0.5f;
    button->setPosition(getContentSize().center() + Vec2{side * button->getWidth(), button->getHeight()});
    tab(scope).button = button;
    tab(scope).label = add(at(button->getPosition(), makeLabel(caption, 35)));
}

void LeaderboardPanel::showSelection() {
    for (const LdbScope scope : {LdbScope::Global, LdbScope::Friends}) {
        tab(scope).button->setEnabled(scope != selected_);
        tab(scope).label->setColor(scope == selected_ ? kDarkTeal : kWhite);
    }
    if (login_) login_->setVisible(selected_ == LdbScope::Friends);
}

}  // namespace marevane
