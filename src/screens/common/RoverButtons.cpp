/*
 * Creates four picture buttons, puts them in the given menu and keeps handles to them: two beside
 * the middle, two in the bottom corners.
 */
#include "screens/common/RoverButtons.h"

#include "screens/common/Layout.h"

namespace marevane {

using namespace engine;

void RoverButtons::addTo(Menu& menu, Callbacks callbacks) {
    single = menu.add(makeButton("button_single.png", std::move(callbacks.single)));
    multi = menu.add(makeButton("button_multi.png", std::move(callbacks.multi)));
    edit = menu.add(at(bottomRight(), makeButton("button_edit.png", std::move(callbacks.edit))));
    trash = menu.add(at(bottomLeft(), makeButton("button_trash.png", std::move(callbacks.trash))));

    // Placed after creation because the offsets depend on each button's own width.
    const float middle = visibleCenter().x;
    single->setPosition({middle - 0.75f * single->getWidth(), kCornerInset.y});
    multi->setPosition({middle + 0.75f * multi->getWidth(), kCornerInset.y});
}

}  // namespace marevane
