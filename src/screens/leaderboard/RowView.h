#pragma once

#include "engine/graphics/Label.h"
#include "framework/services/KVSprite.h"
#include "screens/leaderboard/LeaderboardRow.h"

namespace marevane {

/// A line of a podium or a list: portrait, flag, name and score. Its position is its lower-left corner.
class RowView : public engine::Node {
public:
    /// A list's portraits stand a little further in than a podium's, and their rings by the margin.
    enum class Place { Podium, List };

    static engine::Ref<RowView> create(engine::Size size, LdbType order, Place place) {
        return engine::make<RowView>(size, order, place);
    }

    RowView(engine::Size size, LdbType order, Place place);
    bool init() override;

    /// May be called again with another row.
    void showInList(const LeaderboardRow& row);
    /// For a new view. `rank` counts from 1.
    void showOnPodium(const LeaderboardRow& row, int rank);

private:
    void addPortrait(float x);
    void addScore();
    void showRow(const LeaderboardRow& row, engine::Color ownRingColor);

    const LdbType order_;
    const Place place_;
    engine::Ref<engine::Node> band_;  ///< Under the player's own row.
    engine::Ref<KVSprite> picture_;
    engine::Ref<KVSprite> ring_;
    engine::Ref<engine::Sprite> flag_;
    engine::Ref<engine::Label> name_;
    engine::Ref<engine::Label> score_;
    engine::Ref<engine::Node> cup_;  ///< Null by best distance.
};

}  // namespace marevane
