#pragma once

#include "engine/graphics/Label.h"
#include "framework/services/KVSprite.h"
#include "screens/leaderboard/LeaderboardRow.h"

namespace marevane {

/// A line of a podium or a list: portrait, flag, name and score. Its position is its lower-left corner.
class RowView : public engine::Node {
public:
    static engine::Ref<RowView> create(engine::Size size, LdbType order) {
        return engine::make<RowView>(size, order);
    }

    RowView(engine::Size size, LdbType order);
    bool init() override;

    /// May be called again with another row.
    void showInList(const LeaderboardRow& row);
    /// For a new view. `rank` counts from 1.
    void showOnPodium(const LeaderboardRow& row, int rank);

private:
    void addPortrait();
    void addScore();
    void showRow(const LeaderboardRow& row, engine::Color ownRingColor);

    const LdbType order_;
    engine::Ref<engine::Node> band_;  ///< Under the player's own row.
    engine::Ref<KVSprite> picture_;
    engine::Ref<KVSprite> ring_;
    engine::Ref<engine::Sprite> flag_;
    engine::Ref<engine::Label> name_;
    engine::Ref<engine::Label> score_;
    engine::Ref<engine::Node> cup_;  ///< Null by best distance.
};

}  // namespace marevane
