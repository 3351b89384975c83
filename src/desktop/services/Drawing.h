#pragma once

#include "engine/graphics/DrawNode.h"

namespace marevane::desktop {

constexpr float kCornerRadius = 14;
/// The darkest colour of the dialogs: the night sky, and wells set into a panel.
constexpr engine::Color kNight{10, 36, 46};
constexpr engine::Color kPaleTeal{176, 216, 218};

void drawRoundedBox(engine::DrawNode& canvas, const engine::Rect& box, engine::Color color,
                    float radius = kCornerRadius);
void drawDisc(engine::DrawNode& canvas, engine::Vec2 center, float radius, engine::Color color);

/// A draw node whose content box is filled with rounded corners.
engine::Ref<engine::DrawNode> makeRoundedBox(engine::Size size, engine::Color color);

}  // namespace marevane::desktop
