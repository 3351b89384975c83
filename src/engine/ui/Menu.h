#pragma once

#include <initializer_list>

#include "engine/ui/MenuItem.h"

namespace engine {

/// Makes its `MenuItem` children tappable. It claims a touch only on an enabled, visible item (opacity 0
/// is still visible) and fires the item on a release inside it.
class Menu : public Node {
public:
    /// At (0, 0). Null items are left out.
    static Ref<Menu> create(std::initializer_list<Ref<MenuItem>> items = {});

    bool init() override;

private:
    MenuItem* itemAt(Vec2 location) const;

    Weak<MenuItem> pressed_;
};

}  // namespace engine
