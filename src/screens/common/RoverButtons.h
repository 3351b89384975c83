#pragma once

#include "screens/common/Buttons.h"

namespace marevane {

/// The bottom row that the garage and the editor share.
struct RoverButtons {
    struct Callbacks {
        engine::MenuCallback single;
        engine::MenuCallback multi;
        engine::MenuCallback edit;
        engine::MenuCallback trash;
    };

    void addTo(engine::Menu& menu, Callbacks callbacks);

    engine::Ref<engine::MenuItem> single;
    engine::Ref<engine::MenuItem> multi;
    engine::Ref<engine::MenuItem> edit;
    engine::Ref<engine::MenuItem> trash;
};

}  // namespace marevane
