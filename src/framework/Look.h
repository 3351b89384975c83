#pragma once

#include <string>

#include "engine/graphics/Label.h"
#include "engine/graphics/Sprite.h"

namespace marevane {

constexpr const char* kGameFont = "fonts/AGENCYB.TTF";
/// One white point, stretched and tinted wherever a flat colour is wanted.
constexpr const char* kPixelPicture = "1px.png";

constexpr engine::Color kDarkTeal{19, 65, 73};
constexpr engine::Color kTeal{36, 119, 133};
constexpr engine::Color kLightTeal{63, 171, 174};
constexpr engine::Color kCyan{47, 216, 221};

inline engine::Ref<engine::Label> makeLabel(const std::string& text, float size,
                                            engine::Color color = engine::kWhite) {
    auto label = engine::Label::createWithTTF(text, kGameFont, size);
    label->setColor(color);
    return label;
}

/// A flat rectangle: the one-point picture with `size` as its scale.
inline engine::Ref<engine::Sprite> makeFill(engine::Size size, engine::Color color = engine::kWhite,
                                            int opacity = engine::kOpaque) {
    auto fill = engine::Sprite::create(kPixelPicture);
    fill->setScale(size.width, size.height);
    fill->setColor(color);
    fill->setOpacity(opacity);
    return fill;
}

/// Scales a node that is wider than `width` down to it, and any other to 1.
inline void shrinkToFit(engine::Node& node, float width) {
    node.setScale(node.getWidth() > width ? width / node.getWidth() : 1);
}

}  // namespace marevane
