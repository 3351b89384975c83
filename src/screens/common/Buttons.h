#pragma once

#include <string>

#include "engine/ui/Menu.h"

namespace marevane {

/// Opacity of a disabled button.
constexpr int kDimmed = 102;
/// For the large buttons, which would still look live at `kDimmed`.
constexpr int kFaint = 76;

/// A picture that shows a dimmed copy of itself while it is disabled.
engine::Ref<engine::MenuItemSprite> makeButton(const std::string& picture, engine::MenuCallback callback,
                                               int disabledOpacity = kDimmed);
void setButtonPicture(engine::MenuItemSprite& button, const std::string& picture,
                      int disabledOpacity = kDimmed);

/// A member function as the callback of an item that lives inside `screen`.
template <class Screen>
engine::MenuCallback onTap(Screen* screen, void (Screen::*handler)(engine::Object*)) {
    return [screen, handler](engine::Object* sender) { (screen->*handler)(sender); };
}

/// Takes handles of any kind, and passes over the null ones.
template <class... Items>
void setEnabled(bool enabled, const Items&... items) {
    ((items ? items->setEnabled(enabled) : void()), ...);
}

void setAllEnabled(const engine::Menu& menu, bool enabled);

/// Puts the node at `position` and hands it on: `add(at(topLeft(), makeButton(...)))`.
template <class T>
engine::Ref<T> at(engine::Vec2 position, engine::Ref<T> node) {
    node->setPosition(position);
    return node;
}

}  // namespace marevane
