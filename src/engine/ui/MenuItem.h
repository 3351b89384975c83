#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

/// Told which object was tapped.
using MenuCallback = std::function<void(Object* sender)>;

/// A tappable content box, anchored at its centre. It works only as the child of a `Menu`.
class MenuItem : public Node {
public:
    static Ref<MenuItem> create(MenuCallback callback);
    /// An item of the node's size that shows the node, such as a label.
    static Ref<MenuItem> createWithNode(const Ref<Node>& content, MenuCallback callback);

    explicit MenuItem(MenuCallback callback);

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }

    /// Calls the callback, if there is one and the item is enabled.
    void activate();

private:
    MenuCallback callback_;
    bool enabled_ = true;
};

/// An item that shows one picture, and another while it is disabled.
class MenuItemSprite : public MenuItem {
public:
    /// With no disabled image the normal one always shows.
    static Ref<MenuItemSprite> create(const Ref<Node>& normal, const Ref<Node>& disabled,
                                      MenuCallback callback);

    using MenuItem::MenuItem;

    /// The item takes the size of its normal image.
    void setNormalImage(const Ref<Node>& image);
    void setDisabledImage(const Ref<Node>& image);
    void setEnabled(bool enabled) override;

private:
    void replaceImage(Weak<Node>& slot, const Ref<Node>& image);
    void showCurrentImage();

    Weak<Node> normal_;
    Weak<Node> disabled_;
};

}  // namespace engine
