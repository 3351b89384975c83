#pragma once

#include <array>

#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/Sprite.h"
#include "race/control/Checkpoints.h"

namespace marevane {

class GameManager;

/// The five zones as a strip of circles that scrolls by, with a pointer between the two in view. After the
/// race it shrinks into a summary of the whole course. Its step is what makes the race advance its zone.
class ProgressBarUI : public engine::Node {
public:
    static engine::Ref<ProgressBarUI> create() { return engine::make<ProgressBarUI>(); }

    ProgressBarUI();
    bool init() override;
    void update(float seconds) override;

    /// Back to the first zone, with the strip spread out again.
    void reset();

private:
    static constexpr int kZones = Checkpoints::kZones;

    struct Zone {
        engine::Ref<engine::Sprite> circle;
        engine::Ref<engine::Node> label;
        engine::Ref<engine::Node> bar;  ///< Leads to the next circle.
    };

    void addZone(int zone);
    void addClipping();
    void followRace();
    void finish();
    /// `direction` is 1 for the next zone and -1 for the one before.
    void changeZone(int direction);
    /// Swaps the zone's circle for a full or an empty one inside the clipping strip.
    void fill(int zone, bool full);
    void awaitResults();
    void summarise();
    /// Of the summary, in points: the stretches of the zones before `zone`.
    float stretchesBefore(int zone) const;

    GameManager& race_;
    const float span_;  ///< Between two circles.
    std::array<Zone, kZones> zones_;
    engine::Ref<engine::ClippingNode> clipping_;
    engine::Ref<engine::Node> pointer_;
    int count_ = 1;          ///< The zone shown as current, from 1.
    float percent_ = 0;      ///< Of that zone, as last seen.
    bool finished_ = false;  ///< The last zone is reached and the bar stands still.
};

}  // namespace marevane
