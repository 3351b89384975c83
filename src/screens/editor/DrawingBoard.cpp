/*
 * Lays out the editor's picture and changes it on request, without deciding anything about the
 * rover. The drawing area is placed first, since the name, the engine and the wheel supply take
 * their positions from it. Power is shown by sliding a coloured fill behind a mask of the engine's
 * shape, and the wheel supply by a number and a spare wheel.
 */
#include "screens/editor/DrawingBoard.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/ClippingNode.h"
#include "framework/Look.h"
#include "framework/data/RoverRecord.h"
#include "race/rover/Gear.h"
#include "screens/common/Buttons.h"
#include "screens/common/Layout.h"

namespace marevane {

using namespace engine;

namespace {

constexpr const char* kAreaPicture = "draw_area.png";
constexpr float kFontSize = 50;
constexpr float kInkRadius = 5;

/// Shows its children only within the picture's shape.
Ref<ClippingNode> makeMask(const char* picture, float alphaThreshold) {
    auto mask = ClippingNode::create(Sprite::create(picture));
    mask->setAlphaThreshold(alphaThreshold);
    return mask;
}

}  // namespace

bool DrawingBoard::init() {
    const auto nameArea = Sprite::create("name_area.png");
    const Vec2 middle = visibleCenter() + Vec2{0, kCornerInset.y - nameArea->getHeight()};
    area_ = add(at(middle, Sprite::create(kAreaPicture)), 1);
    // Half its own height above the area's top, so that the two edges meet.
    addChild(at({middle.x, area().maxY() + nameArea->getHeight() / 2}, nameArea), 1);
    ink_ = add(DrawNode::create(), 1);

    nameField_ = add(TextField::create("NAME", kGameFont, kFontSize, nameArea->getContentSize()), 2);
    nameField_->setPosition(nameArea->getPosition());
    nameField_->setColor(kBlack);

    addEngine();
    addWheelSupply();
    return true;
}

void DrawingBoard::addEngine() {
    engine_ = add(at(area_->getPosition(), Sprite::create("icon_engine.png")), 2);
    const auto mask = add(at(engine_->getPosition(), makeMask("icon_engine_fill.png", 0.001f)), 3);
    engineFill_ = mask->add(makeFill(engine_->getContentSize(), kCyan));
    // For an engine 80 high, power 1 puts the fill at 0, power 0.25 at -60, and power 0 at -80, a
    // full height down.
    setPower(0);
}

void DrawingBoard::addWheelSupply() {
    const auto sign = add(Sprite::create("nwheels_area.png"), 4);
    spareWheelHome_ = {area().maxX() - sign->getWidth(), area().maxY()};
    // The sign's lower edge runs through the centre of the spare wheel, which lies beneath it in
    // the drawing order.
    sign->setPosition(spareWheelHome_ + Vec2{0, sign->getHeight() / 2});
    wheelsLeft_ = add(at(sign->getPosition(), makeLabel("", kFontSize, kBlack)), 5);
    spareWheel_ = add(at(spareWheelHome_, Sprite::create(kWheelPicture)), 3);
    showWheelsUsed(0);
}

void DrawingBoard::drawInk(Vec2 from, Vec2 to) {
    ink_->drawSegment(from, to, kInkRadius, kWhite);
}

void DrawingBoard::flashRed() {
    const auto mask = add(at(area_->getPosition(), makeMask(kAreaPicture, 0.03f)), 1);
    mask->add(makeFill(area_->getContentSize(), kRed, 0))->run(sequence(fadeTo(0.2f, 63), fadeTo(0.2f, 0)));
    // The delay equals the two fades of 0.2 together. Longer fades need a longer delay, or the
    // mask goes before they finish.
    mask->run(sequence(delay(0.4f), removeSelf()));
}

void DrawingBoard::showWheelsUsed(int wheels) {
    wheelsLeft_->setString(std::to_string(RoverRecord::kMaxGears - wheels));
    // With the last wheel used there is nothing left to drag, so the spare one disappears.
    spareWheel_->setVisible(wheels < RoverRecord::kMaxGears);
}

void DrawingBoard::setPower(float power) {
    engineFill_->setPosition(fillPosition(power));
}

void DrawingBoard::movePowerTo(float power) {
    // Ends a move still under way, so that two moves do not pull the fill to different heights.
    engineFill_->stopAllActions();
    engineFill_->run(moveTo(1, fillPosition(power)));
}

}  // namespace marevane
