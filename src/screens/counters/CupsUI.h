#pragma once

#include "engine/graphics/Label.h"
#include "engine/ui/MenuItem.h"
#include "framework/services/LoopedSound.h"
#include "screens/counters/ShownProgress.h"

namespace marevane {

/// The cup counter.
class CupsUI : public engine::MenuItem {
public:
    /// Without `loadFromSave` it starts from the cups last shown.
    static engine::Ref<CupsUI> create(engine::MenuCallback onTap, bool loadFromSave);

    CupsUI(engine::MenuCallback onTap, bool loadFromSave);
    bool init() override;

    /// Starts counting towards the saved cups.
    void update();
    void update(float seconds) override;
    /// Shows the saved cups at once.
    void setCups();

private:
    void showCups(int cups);

    int& cups_ = ShownProgress::getInstance().cups;
    bool loadFromSave_;
    int toCount_ = 0;
    engine::Ref<engine::Label> label_;
    LoopedSound ticks_;
};

}  // namespace marevane
