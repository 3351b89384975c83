/*
 * Keeps a tap callback and, in the sprite variant, up to two image children. Every change of an
 * image or of the enabled state ends in `showCurrentImage`, which settles what is visible.
 */
#include "engine/ui/MenuItem.h"

namespace engine {
namespace {

/// Behind whatever else is added to the item.
constexpr int kImageZOrder = -1;

}  // namespace

Ref<MenuItem> MenuItem::create(MenuCallback callback) {
    return make<MenuItem>(std::move(callback));
}

Ref<MenuItem> MenuItem::createWithNode(const Ref<Node>& content, MenuCallback callback) {
    return MenuItemSprite::create(content, nullptr, std::move(callback));
}

MenuItem::MenuItem(MenuCallback callback) : callback_(std::move(callback)) {
    setAnchorPoint(kAnchorCenter);
    setCascadeOpacity(true);
}

void MenuItem::activate() {
    if (enabled_ && callback_) callback_(this);
}

Ref<MenuItemSprite> MenuItemSprite::create(const Ref<Node>& normal, const Ref<Node>& disabled,
                                           MenuCallback callback) {
    auto item = make<MenuItemSprite>(std::move(callback));
    item->setNormalImage(normal);
    item->setDisabledImage(disabled);
    return item;
}

void MenuItemSprite::setNormalImage(const Ref<Node>& image) {
    replaceImage(normal_, image);
    // Only the normal image decides the size. Passing null empties the box, even if a disabled
    // image is set.
    setContentSize(image ? image->getContentSize() : Size{});
}

void MenuItemSprite::setDisabledImage(const Ref<Node>& image) {
    replaceImage(disabled_, image);
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

void MenuItemSprite::replaceImage(Weak<Node>& slot, const Ref<Node>& image) {
    // The slots are weak, so the child list is what keeps an image alive, and a slot reads as null
    // once its image is gone.
    if (slot) slot->removeFromParent();
    slot = image;
    if (image) {
        // With the anchor at the lower-left corner, an image at (0, 0) starts at the corner of the
        // item's box.
        image->setAnchorPoint({});
        addChild(image, kImageZOrder);
    }
    showCurrentImage();
}

void MenuItemSprite::showCurrentImage() {
    // With both images set exactly one is visible. Without a disabled image the normal one stays
    // on in either state.
    if (normal_) normal_->setVisible(isEnabled() || !disabled_);
    if (disabled_) disabled_->setVisible(!isEnabled());
}

}  // namespace engine
