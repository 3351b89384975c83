#pragma once

#include "engine/graphics/Sprite.h"
#include "framework/data/RoverRecord.h"
#include "race/RaceTypes.h"
#include "race/rover/StepGuard.h"

namespace marevane {

constexpr const char* kWheelPicture = "icon_wheel.png";

/// Wheels and flames of the other participants are dimmed.
constexpr engine::Color tintOf(Type type) {
    return type == Type::PLAYER ? engine::kWhite : engine::Color{200, 200, 200};
}

/// One wheel of a rover.
class Gear : public engine::Sprite {
public:
    // The sizes that the editor allows.
    static constexpr float kMinSize = RoverRecord::kMinGearSize;
    static constexpr float kMaxSize = RoverRecord::kMaxGearSize;

    static engine::Ref<Gear> create(float size, Type type = Type::PLAYER);
    Gear(float size, Type type);
    bool init() override;

    /// The picture's scale.
    float size() const { return size_; }
    Type type() const { return type_; }

    /// A size a little too small becomes the smallest; any other outside the range is ignored.
    void setSize(float size);
    void resize(float delta);
    /// Whether the point, in the parent's coordinates, lies beyond the wheel's hub.
    bool checkResize(engine::Vec2 point) const;

    using Node::setPhysicsBody;
    /// A circle with the grip of the user's level, whoever drives the wheel.
    void setPhysicsBody();
    void startNoClip();
    void stopNoClip();
    bool isInNoClip() const;
    void safeStep() { guard_.check(*this, type_); }

private:
    void applySize(float size);

    const Type type_;
    float size_;
    StepGuard guard_;
};

}  // namespace marevane
