/*
 * Builds a dimmed full-screen layer with a square panel, a title, a text and two buttons, and
 * reports the choice as a notification. init() creates the labels empty, so setTitle() and
 * setText() can fill them only after it has run. Both button handlers end in answer(), which posts
 * the chosen event with the stored value and then removes the node.
 */
#include "screens/alert/AlertNode.h"

#include <algorithm>

#include "engine/app/Director.h"
#include "engine/core/NotificationCenter.h"
#include "framework/Look.h"
#include "framework/services/KVLabel.h"
#include "screens/common/Buttons.h"

namespace marevane {

using namespace engine;

namespace {

constexpr float kPanelSide = 640;
constexpr float kLineWidth = 540;
constexpr float kButtonSide = 100;
constexpr float kTitleScale = 0.55f;
constexpr float kTextScale = 0.45f;
constexpr int kDimOpacity = 127;

Ref<KVLabel> addLabel(Node& panel, Vec2 position, float scale, float lineWidth, Color color) {
    auto label = panel.add(at(position, KVLabel::create(kGameFont, "", TextAlignment::Center, lineWidth)));
    label->setScale(scale);
    label->setColor(color);
    return label;
}

void addButton(Node& panel, Vec2 position, TouchEventCallback callback) {
    // The picture is scaled up to the button's size. The label goes on the panel instead of the
    // button, or it would be enlarged by the same factor.
    panel.add(at(position, Button::create(kPixelPicture, std::move(callback))))->setScale(kButtonSide);
    addLabel(panel, position, kTextScale, 0, kBlack)->setMultilanguageString("no");
}

}  // namespace

Ref<AlertNode> AlertNode::create(std::string okEvent, std::string koEvent, Json::Value value) {
    return make<AlertNode>(std::move(okEvent), std::move(koEvent), std::move(value));
}

AlertNode::AlertNode(std::string okEvent, std::string koEvent, Json::Value value)
    : okEvent_(std::move(okEvent)), koEvent_(std::move(koEvent)), value_(std::move(value)) {}

bool AlertNode::init() {
    const auto [width, height] = visibleSize();
    setPosition(visibleCenter());
    add(makeFill({width, height}, kBlack, kDimOpacity));
    // Accepting each touch and scroll keeps them from whatever lies beneath the alert.
    setTouchListener(
        {.onBegan = [](const Touch&) { return true; }, .onScrolled = [](Vec2, float) { return true; }});

    const auto panel = add(Sprite::create(kPixelPicture));
    panel->setTextureRect({{}, {kPanelSide, kPanelSide}});
    panel->setColor(kBlack);
    // Shrinks the panel on a low screen and never enlarges it: a height of 480 gives 0.75, and 640
    // or more gives 1.
    panel->setScale(std::min(height / kPanelSide, 1.0f));

    title_ = addLabel(*panel, {kPanelSide / 2, 540}, kTitleScale, kLineWidth, kWhite);
    text_ = addLabel(*panel, {kPanelSide / 2, 460}, kTextScale, kLineWidth, kWhite);
    // Anchored by its top edge, so a longer text grows downward, away from the title.
    text_->setAnchorPoint({0.5f, 1});
    addButton(*panel, {100, 100}, std::bind_front(&AlertNode::buttonOkHandler, this));
    addButton(*panel, {540, 100}, std::bind_front(&AlertNode::buttonKoHandler, this));
    return true;
}

void AlertNode::setTitle(const std::string& title) {
    title_->setString(title);
}

void AlertNode::setText(const std::string& text) {
    text_->setString(text);
}

void AlertNode::buttonOkHandler(Object* /*sender*/, TouchEventType /*type*/) {
    answer(okEvent_);
}

void AlertNode::buttonKoHandler(Object* /*sender*/, TouchEventType /*type*/) {
    answer(koEvent_);
}

void AlertNode::answer(const std::string& event) {
    // The rest of the touch may still arrive after the alert has closed.
    if (!getParent()) return;
    // Posting comes before removal because the event and the value belong to this node, which
    // removal may destroy. Observers get a pointer, so they must copy what they want to keep.
    NotificationCenter::getInstance().post(event, &std::as_const(value_));
    removeFromParent();
}

}  // namespace marevane
