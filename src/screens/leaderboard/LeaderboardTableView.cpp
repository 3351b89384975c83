/*
 * Shows the rows of one ranking and scope in a scrolling table, or a hint when there is nothing to
 * show yet. Saved data goes from `source` through `listRows` into `rows_`, from which the table
 * asks for its cells. A hidden list reports no cells, so it has to be refilled once it is made
 * visible.
 */
#include "screens/leaderboard/LeaderboardTableView.h"

#include <algorithm>

#include "engine/core/NotificationCenter.h"
#include "framework/Look.h"
#include "framework/backend/CustomLoginManager.h"
#include "framework/data/GameSaveData.h"
#include "framework/platform/FacebookManager.h"
#include "screens/common/Buttons.h"
#include "screens/leaderboard/RowView.h"

namespace marevane {

using namespace engine;

namespace {

constexpr float kRowHeight = 60;
/// Rows that are in view without scrolling, and that show from the player's down after it.
constexpr int kRowsInReach = 3;

// The friends' list waits for a login, the global one for the scores of its own ranking.
const char* arrivalOf(LdbType order, LdbScope scope) {
    if (scope == LdbScope::Friends) return LoginManager::DID_LOGIN;
    return order == LdbType::Level ? CustomLoginManager::DID_GET_USER_LEVEL
                                   : CustomLoginManager::DID_GET_USER_POINT;
}

}  // namespace

Ref<LeaderboardTableView> LeaderboardTableView::createWithSize(Size size, LdbType order, LdbScope scope) {
    auto list = make<LeaderboardTableView>(order, scope);
    list->initWithSize(size);
    return list;
}

bool LeaderboardTableView::initWithSize(Size size) {
    setContentSize(size);
    setVisible(false);
    table_ = add(TableView::create(*this, size));
    table_->setDelegate(this);

    const char* hint = scope_ == LdbScope::Friends ? "Log in with facebook" : "Draw your first Rover";
    hint_ = add(at({size.width / 2, 0.6f * size.height}, makeLabel(hint, 50)));
    NotificationCenter::getInstance().addObserver(this, arrivalOf(order_, scope_), [this] { reloadData(); });
    return true;
}

void LeaderboardTableView::reloadData() {
    // A facebook login opens both scopes. Without one, the global list needs a rover of the
    // player's and the friends' list shows its hint.
    const bool showsRows = (scope_ == LdbScope::Global && Row::ofPlayer().hasRover()) ||
                           FacebookManager::getInstance().isLoggedIn();
    if (showsRows) populateRowsData();
    table_->setVisible(showsRows);
    hint_->setVisible(!showsRows);
    // The first reload, from whatever caller, ends the wait for the arrival. Data that comes later
    // shows at the next `refill`.
    NotificationCenter::getInstance().removeAllObservers(this);
}

void LeaderboardTableView::populateRowsData() {
    const std::size_t before = rows_.size();
    rows_ = listRows(source(), Row::ofPlayer(), order_);
    const auto own = std::ranges::find(rows_, true, &Row::own);
    if (own != rows_.end()) ownRow_ = static_cast<int>(own - rows_.begin());

    // With as many rows as before, the cells are updated in place and the table is not reloaded. A
    // new count, or a hidden list, needs the table to count its rows again.
    if (isVisible() && rows_.size() == before) {
        for (int index = 0; index < std::ssize(rows_); ++index) table_->updateCellAtIndex(index);
    } else {
        table_->reloadData();
    }
}

void LeaderboardTableView::refill() {
    reloadData();
    // `reloadData` may leave the table's cell count as it was, when the hint is shown or cells
    // were updated in place. This makes the table ask again, which matters after a change of
    // visibility.
    table_->reloadData();
}

void LeaderboardTableView::scrollToOwnRow() {
    if (ownRow_ < kRowsInReach) return;
    // With 10 rows and the player at index 5 the offset is (5 + 3 - 10) * 60 = -120. That is the
    // height of the two rows, 8 and 9, that remain below the player's three.
    table_->setContentOffset({0, (ownRow_ + kRowsInReach - std::ssize(rows_)) * kRowHeight});
}

int LeaderboardTableView::numberOfCellsInTableView(TableView& /*table*/) {
    return isVisible() ? static_cast<int>(rows_.size()) : 0;
}

Size LeaderboardTableView::tableCellSizeForIndex(TableView& table, int /*index*/) {
    return {table.getViewSize().width, kRowHeight};
}

Ref<Node> LeaderboardTableView::tableCellAtIndex(TableView& table, int index) {
    // The cast holds because this method hands the table nothing but `RowView` cells.
    auto cell = std::static_pointer_cast<RowView>(table.dequeueCell());
    if (!cell) cell = RowView::create(tableCellSizeForIndex(table, index), order_, RowView::Place::List);
    // Needed for a reused cell as well, which still shows the row it had before.
    cell->showInList(rows_[index]);
    return cell;
}

Json::Value LeaderboardTableView::source() const {
    const CustomSaveData& data = GameSaveData::getInstance();
    if (scope_ == LdbScope::Friends) return data.getFriendsData(true, order_);
    return order_ == LdbType::Level ? data.getUsersLevel() : data.getUsersPoints();
}

}  // namespace marevane
