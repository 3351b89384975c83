#pragma once

#include "engine/ui/TableView.h"
#include "screens/leaderboard/LeaderboardRow.h"

namespace marevane {

enum class LdbScope { Global = 0, Friends = 1 };

/// One scrolling list of the cached rankings with the player merged in, or a hint in its place.
class LeaderboardTableView : public engine::Node,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate {
public:
    using Row = LeaderboardRow;

    /// The list starts hidden, and has no cells while it is.
    static engine::Ref<LeaderboardTableView> createWithSize(engine::Size size, LdbType order, LdbScope scope);

    LeaderboardTableView(LdbType order, LdbScope scope) : order_(order), scope_(scope) {}
    bool initWithSize(engine::Size size);

    /// Chooses between the rows and the hint. With as many rows as before, the list stays where it is.
    void reloadData();
    void populateRowsData();
    /// `reloadData`, and back to the top.
    void refill();
    /// Makes the player's row the third from the bottom, unless it is among the first three.
    void scrollToOwnRow();

    int numberOfCellsInTableView(engine::TableView& table) override;
    engine::Size tableCellSizeForIndex(engine::TableView& table, int index) override;
    engine::Ref<engine::Node> tableCellAtIndex(engine::TableView& table, int index) override;
    /// Rows are only to be read.
    void tableCellTouched(engine::TableView& /*table*/, int /*index*/) override {}

private:
    Json::Value source() const;

    const LdbType order_;
    const LdbScope scope_;
    engine::Ref<engine::TableView> table_;
    engine::Ref<engine::Node> hint_;
    std::vector<Row> rows_;
    int ownRow_ = 0;  ///< Of the last fill that had one.
};

}  // namespace marevane
