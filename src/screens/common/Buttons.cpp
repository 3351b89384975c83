/*
 * Builds picture buttons whose disabled look is the same picture at lower opacity, and switches
 * whole menus on or off.
 */
#include "screens/common/Buttons.h"

#include "engine/graphics/Sprite.h"

namespace marevane {

using namespace engine;

Ref<MenuItemSprite> makeButton(const std::string& picture, MenuCallback callback, int disabledOpacity) {
    auto button = make<MenuItemSprite>(std::move(callback));
    setButtonPicture(*button, picture, disabledOpacity);
    return button;
}

void setButtonPicture(MenuItemSprite& button, const std::string& picture, int disabledOpacity) {
    const auto dimmed = Sprite::create(picture);
    dimmed->setOpacity(disabledOpacity);
    button.setNormalImage(Sprite::create(picture));
    button.setDisabledImage(dimmed);
}

// Children that are not menu items fail the cast and are passed over, so a menu may hold other
// nodes too.
void setAllEnabled(const Menu& menu, bool enabled) {
    for (const auto& child : menu.getChildren()) {
        if (auto* item = dynamic_cast<MenuItem*>(child.get())) item->setEnabled(enabled);
    }
}

}  // namespace marevane
