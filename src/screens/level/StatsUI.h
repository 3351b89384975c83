#pragma once

#include "engine/scene/Node.h"

namespace marevane {

/// The popup that tells what the player's level gives. It swallows every touch.
class StatsUI : public engine::Node {
public:
    static engine::Ref<StatsUI> create() { return engine::make<StatsUI>(); }

    bool init() override;

    /// Closes the popup, unless the touch began on its panel. The back key passes null.
    void onTouchEnded(const engine::Touch* touch);
    /// Shrinks the popup away, tells the screen flow and removes it.
    void remove();

private:
    engine::Ref<engine::Node> dim_;
    engine::Ref<engine::Node> panel_;
};

}  // namespace marevane
