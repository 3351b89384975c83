#pragma once

#include "engine/graphics/DrawNode.h"
#include "engine/graphics/Label.h"
#include "engine/ui/TextField.h"

namespace marevane {

/// What the editor shows: the area to draw in with the engine in its middle, and above it the name and
/// the supply of wheels. It stands at the editor's origin, and its boxes are in the editor's coordinates.
class DrawingBoard : public engine::Node {
public:
    bool init() override;

    engine::Rect area() const { return area_->getBoundingBox(); }
    engine::Rect engineBox() const { return engine_->getBoundingBox(); }
    bool isDrawable(engine::Vec2 point) const {
        return area().contains(point) && !engineBox().contains(point);
    }

    void drawInk(engine::Vec2 from, engine::Vec2 to);
    void clearInk() { ink_->clear(); }
    void flashRed();

    engine::TextField& nameField() const { return *nameField_; }

    /// The wheel that the player drags from the supply.
    engine::Node& spareWheel() const { return *spareWheel_; }
    void returnSpareWheel() { spareWheel_->setPosition(spareWheelHome_); }
    void showWheelsUsed(int wheels);

    /// How full the engine is, from 0 to 1.
    void setPower(float power);
    void movePowerTo(float power);

private:
    void addEngine();
    void addWheelSupply();
    engine::Vec2 fillPosition(float power) const { return {0, (power - 1) * engine_->getHeight()}; }

    engine::Ref<engine::Node> area_;
    engine::Ref<engine::Node> engine_;
    engine::Ref<engine::Node> engineFill_;
    engine::Ref<engine::DrawNode> ink_;
    engine::Ref<engine::TextField> nameField_;
    engine::Ref<engine::Label> wheelsLeft_;
    engine::Ref<engine::Node> spareWheel_;
    engine::Vec2 spareWheelHome_;
};

}  // namespace marevane
