#pragma once

#include "engine/graphics/Label.h"
#include "engine/ui/MenuItem.h"
#include "screens/counters/ShownProgress.h"

namespace marevane {

/// The best distance.
class BestUI : public engine::MenuItem {
public:
    /// Without `loadFromSave` it shows the distance last shown.
    static engine::Ref<BestUI> create(engine::MenuCallback onTap, bool loadFromSave);

    BestUI(engine::MenuCallback onTap, bool loadFromSave);
    bool init() override;

    /// Shows the saved distance.
    void setBest();

private:
    void layOut();

    int& best_ = ShownProgress::getInstance().best;
    bool loadFromSave_;
    engine::Ref<engine::Label> label_;
    engine::Ref<engine::Node> picture_;
};

}  // namespace marevane
