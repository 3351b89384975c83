/*
 * Draws one ranking line, for a podium or for a list. init lays out the empty pieces; showInList
 * and showOnPodium both fill them through showRow and then fit the name to the row's width in
 * their own ways. The order given at creation decides whether there is a cup, and showRow reads
 * cup_ to choose between points and distance.
 */
#include "screens/leaderboard/RowView.h"

#include "engine/graphics/ClippingNode.h"
#include "framework/Look.h"
#include "framework/Settings.h"
#include "screens/common/Buttons.h"
#include "screens/common/Text.h"

namespace marevane {

using namespace engine;

namespace {

constexpr const char* kMaskPicture = "user_img_mask.png";

constexpr float kMargin = 15;
// From the line's left edge to the portrait's middle.
constexpr float kPodiumPortraitX = 36.15f;
constexpr float kListPortraitX = 37.65f;
constexpr Size kPortraitSize{45, 45};
// Narrower than the portrait, so that 1.5 is cut from the picture on either side, under the ring.
constexpr float kMaskWidth = 42;
/// From the portrait's middle to the name's start.
constexpr float kNameOffset = 75;
constexpr float kFontSize = 40;
constexpr float kIconScale = 0.25f;
constexpr Color kOwnRingInList{2, 48, 58};

// Shares of the row's width. In a list, any name beyond the first is scaled to the second, up or down.
constexpr float kLongListName = 0.35f;
constexpr float kFittedListName = 0.425f;
constexpr float kMaxPodiumName = 0.3f;

constexpr Vec2 kAnchorLeft{0, 0.5f};
constexpr Vec2 kAnchorRight{1, 0.5f};

}  // namespace

RowView::RowView(Size size, LdbType order, Place place) : order_(order), place_(place) {
    setContentSize(size);
}

bool RowView::init() {
    // Added first, so that it lies beneath the rest of the line.
    band_ = add(at(getContentSize().center(), makeFill(getContentSize())));
    const float portraitX = place_ == Place::Podium ? kPodiumPortraitX : kListPortraitX;
    addPortrait(portraitX);
    name_ = add(at({portraitX + kNameOffset, getHeight() / 2}, makeLabel("", kFontSize)));
    name_->setAnchorPoint(kAnchorLeft);
    addScore();
    return true;
}

void RowView::showInList(const LeaderboardRow& row) {
    showRow(row, kOwnRingInList);
    const bool isLong = name_->getWidth() > kLongListName * getWidth();
    // In a row 400 wide the limit is 140 and the fitted width 170: a name of 200 shrinks to 0.85,
    // and one of 150 grows to about 1.13. Short names are set back to 1, since a reused line may
    // still carry the last name's scale.
    name_->setScale(isLong ? kFittedListName * getWidth() / name_->getWidth() : 1);
}

void RowView::showOnPodium(const LeaderboardRow& row, int rank) {
    showRow(row, kDarkTeal);
    // The blank makes up for the narrow 1.
    const std::string text = (rank == 1 ? " " : "") + std::to_string(rank) + ". ";
    // Each call adds a new rank label and pushes the name further right, which is why a view goes
    // on a podium once. The label takes its colour from the name, so showRow has to run before.
    const auto label = add(at(name_->getPosition(), makeLabel(text, kFontSize, name_->getColor())));
    label->setAnchorPoint(kAnchorLeft);

    shrinkToFit(*name_, kMaxPodiumName * getWidth());
    // Down to the rank's baseline.
    name_->translate({label->getWidth(), (name_->getScale() - 1) * 15});
}

void RowView::addPortrait(float x) {
    const Vec2 center{x, getHeight() / 2};
    const auto mask = Sprite::create(kMaskPicture);
    mask->setScale(kMaskWidth / mask->getWidth());
    const auto frame = add(at(center, ClippingNode::create(mask)));
    frame->setAlphaThreshold(0.000001f);
    picture_ = frame->add(KVSprite::create());
    picture_->setSpriteSize(kPortraitSize);

    ring_ = KVSprite::create();
    ring_->setTexture("user_img_stroke.png");
    ring_->setSpriteSize(kPortraitSize);
    // In a list this gives 15 + 22.5 = 37.5, a touch left of the portrait's 37.65.
    const float ringX = place_ == Place::Podium ? x : kMargin + kPortraitSize.width / 2;
    add(at({ringX, center.y}, ring_));

    // Has no picture until showRow sets the country's.
    flag_ = add(at(center + Vec2{ring_->getWidth() / 2, 0}, make<Sprite>()));
    flag_->setAnchorPoint(kAnchorLeft);
    flag_->setScale(kIconScale);
}

void RowView::addScore() {
    const Vec2 right{getWidth() - kMargin, getHeight() / 2};
    score_ = add(at(right, makeLabel("", kFontSize)));
    score_->setAnchorPoint(kAnchorRight);
    // By distance cup_ stays null, and the score keeps the right edge that the cup takes
    // otherwise.
    if (order_ != LdbType::Points) return;

    cup_ = add(at(right, Sprite::create("icon_cup.png")));
    cup_->setAnchorPoint(kAnchorRight);
    cup_->setScale(kIconScale);
    score_->translate({-cup_->getWidth() / 2, 0});
}

// Sets whatever differs between rows, colours and band included, both for the player's own row and
// for others, so that nothing of an earlier row is left on a reused line.
void RowView::showRow(const LeaderboardRow& row, Color ownRingColor) {
    // First the blank face, so that a reused line never shows another player's while it loads.
    picture_->setTexture(kMaskPicture);
    const std::string address = row.pictureAddress(Settings::getInstance().pictureHost);
    // Without an address the blank face stays.
    if (!address.empty()) picture_->loadImageFromURL(address);

    flag_->setSpriteFrame(row.country + ".png");
    name_->setString(presentableName(row.name()));
    score_->setString(cup_ ? std::to_string(row.points) : metresText(row.level));

    const Color ink = row.own ? kDarkTeal : kWhite;
    name_->setColor(ink);
    score_->setColor(ink);
    if (cup_) cup_->setColor(ink);
    ring_->setColor(row.own ? ownRingColor : kWhite);
    band_->setVisible(row.own);
}

}  // namespace marevane
