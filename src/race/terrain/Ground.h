#pragma once

#include <deque>

#include "engine/scene/Node.h"
#include "race/terrain/SegmentLibrary.h"

namespace marevane {

class ClippingSets;
class GameManager;

/// The endless moon terrain: authored segments joined end to end, and dropped again far behind.
class Ground : public engine::Node {
public:
    static engine::Ref<Ground> create();
    Ground();
    bool init() override;

    /// Appends a segment. `a` is a roll from 1 to 100 for its difficulty or, with `first`, the index of
    /// an easy one.
    void addGround(int a, bool first);
    void addSegment(Difficulty difficulty, int index);
    void resetAll();

    /// Follows the zone's colours, and turns see-through while the user is in a tunnel.
    void update();
    using Node::update;
    void safeStep();

    const ClippingSets& drawing() const { return *drawing_; }

    // Where the next segment will be joined.
    float endX = 0;
    float endY = 0;
    float startTop = 0;  ///< The highest point of the first one and a half screens.

private:
    struct Placed {
        engine::Ref<engine::Node> node;
        float joinX;
    };

    Difficulty rollDifficulty(int roll) const;
    void recycle();
    void paint(const TerrainSegment& segment, engine::Vec2 start, engine::Vec2 offset);
    void scatterDiamonds(engine::Node& parent, const TerrainSegment& segment, engine::Vec2 offset) const;
    void showZone(int zone);
    bool isSinglePlayerRace() const;

    GameManager& race_;
    SegmentLibrary library_;
    engine::Ref<ClippingSets> drawing_;
    std::deque<Placed> segments_;  ///< From left to right.
    int zone_ = 1;                 ///< The highest reached in this race.
    int paletteZone_ = 1;
};

}  // namespace marevane
