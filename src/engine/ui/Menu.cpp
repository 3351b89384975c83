/*
 * Turns touches into item activations. The press stores the item under it, and the release
 * activates that item only if the same one is still found under the touch.
 */
#include "engine/ui/Menu.h"

namespace engine {

Ref<Menu> Menu::create(std::initializer_list<Ref<MenuItem>> items) {
    auto menu = make<Menu>();
    for (const auto& item : items) {
        if (item) menu->addChild(item);
    }
    return menu;
}

bool Menu::init() {
    setTouchListener({
        .onBegan =
            [this](const Touch& touch) {
                MenuItem* item = itemAt(touch.location);
                if (item) pressed_ = item;
                return item != nullptr;
            },
        .onEnded =
            [this](const Touch& touch) {
                // Empties `pressed_` before the callback runs. The strong reference keeps the item
                // alive even if its callback removes it from the menu.
                const Ref<MenuItem> item = std::exchange(pressed_, nullptr).lock();
                if (item && item.get() == itemAt(touch.location)) item->activate();
            },
    });
    return true;
}

MenuItem* Menu::itemAt(Vec2 location) const {
    // Goes from the last child to the first, so where items overlap the later one in the list
    // wins.
    for (auto child = getChildren().rbegin(); child != getChildren().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isEnabled() && item->isVisible() && item->containsWorldPoint(location)) return item;
    }
    return nullptr;
}

}  // namespace engine
