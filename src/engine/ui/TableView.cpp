/*
 * Shows the part of a long list that fits the view, creating cells as rows come in and keeping the
 * nodes of rows that leave for reuse. `reloadData` measures the rows into `rowTops_`, and from
 * there all movement, whether by drag, wheel, fling or jump, goes through `scrollTo`, which places
 * the content and swaps cells. Depths are counted downward from the top of the list while node
 * positions count upward, so several methods convert between the two. `update` turns drag
 * distances into speed during a touch, then runs the glide and the bounce after it.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/DrawNode.h"

namespace engine {
namespace {

constexpr float kTapSlop = 10;  ///< A touch that travels no further is a tap.
constexpr float kPointsPerNotch = 60;
constexpr float kOverscrollResistance = 0.4f;
/// How much of a frame's drag speed goes into the speed of a fling.
constexpr float kFlingResponse = 0.5f;

// Rates of exponential decay, per second.
constexpr float kGlideDecay = 3;
constexpr float kBounceDecay = 14;

constexpr float kRestingSpeed = 5;
constexpr float kRestingDistance = 0.5f;

}  // namespace

Ref<TableView> TableView::create(TableViewDataSource& source, Size viewSize) {
    return make<TableView>(source, viewSize);
}

TableView::TableView(TableViewDataSource& source, Size viewSize) : source_(source), content_(Node::create()) {
    setContentSize(viewSize);
}

bool TableView::init() {
    const auto window = DrawNode::create();
    // The window's shape is the view's box as it is at this moment; the drawing is not redone if
    // the size changes later.
    window->drawSolidRect({}, {getWidth(), getHeight()}, kWhite);
    add(ClippingNode::create(window))->addChild(content_);

    setTouchListener({
        .onBegan = [this](const Touch& touch) { return grab(touch); },
        .onMoved = [this](const Touch& touch) { drag(touch); },
        .onEnded = [this](const Touch& touch) { release(touch); },
        .onCancelled = [this](const Touch&) { dragging_ = false; },
        .onScrolled = [this](Vec2 location, float notches) { return wheel(location, notches); },
    });
    scheduleUpdate();
    return true;
}

void TableView::reloadData() {
    while (!cells_.empty()) recycleCell(cells_.begin()->first);
    // The single 0 is the top of an empty list. Row heights of 40 and 60 make it 0, 40, 100: two
    // rows and a content height of 100.
    rowTops_.assign(1, 0);
    for (int row = 0, rows = source_.numberOfCellsInTableView(*this); row < rows; ++row) {
        rowTops_.push_back(rowTops_.back() + source_.tableCellSizeForIndex(*this, row).height);
    }
    velocity_ = 0;
    scrollTo(0);
}

void TableView::updateCellAtIndex(int index) {
    if (!cells_.contains(index)) return;
    // Recycled before it is shown again, so a data source that calls `dequeueCell` gets back the
    // very node just taken out.
    recycleCell(index);
    showCell(index);
}

Ref<Node> TableView::dequeueCell() {
    if (spareCells_.empty()) return nullptr;
    Ref<Node> cell = std::move(spareCells_.back());
    spareCells_.pop_back();
    return cell;
}

Node* TableView::cellAtIndex(int index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second.get();
}

Vec2 TableView::getContentOffset() const {
    // For a view 200 high and a list of 500, scroll 0 gives -300 and the deepest scroll, 300,
    // gives 0.
    return {0, scroll_ + getHeight() - contentHeight()};
}

void TableView::setContentOffset(Vec2 offset) {
    velocity_ = 0;
    scrollTo(clampScroll(offset.y - getHeight() + contentHeight()));
}

void TableView::update(float seconds) {
    if (seconds <= 0) return;
    if (dragging_) {
        // Blends the old speed with this frame's. At 100 points a second, a drag of 5 points in
        // 0.1 seconds is a speed of 50, so the result is 75. A finger held still halves the speed
        // each frame, so a pause before the release kills the fling.
        velocity_ = std::lerp(velocity_, std::exchange(dragged_, 0) / seconds, kFlingResponse);
        return;
    }
    // A list at rest but past an end must still go on, or it would never bounce back.
    if (velocity_ == 0 && scroll_ == clampScroll(scroll_)) return;

    const float glided = scroll_ + velocity_ * seconds;
    const float inside = clampScroll(glided);
    const float bounce = std::exp(-kBounceDecay * seconds);
    // Past an end the speed fades by the square of the bounce factor, faster than the overshoot
    // itself shrinks.
    velocity_ *= glided == inside ? std::exp(-kGlideDecay * seconds) : bounce * bounce;
    if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;

    // With the end at 300 and a glide to 320, the 20 points beyond shrink in 0.1 seconds to about
    // 5, so the list lands near 305.
    const float beyond = (glided - inside) * bounce;
    // Landing exactly on `inside` lets the check at the top of `update` find the list at rest;
    // decay alone would only creep towards it.
    scrollTo(velocity_ == 0 && std::abs(beyond) < kRestingDistance ? inside : inside + beyond);
}

/// -1 above the list, and the number of rows below it.
int TableView::rowAt(float depth) const {
    // With tops of 0, 40 and 100, a depth of 50 gives row 1, a depth of exactly 40 also gives row
    // 1, and 100 gives 2, which is past the last row.
    return static_cast<int>(std::ranges::upper_bound(rowTops_, depth) - rowTops_.begin()) - 1;
}

float TableView::clampScroll(float scroll) const {
    // A list shorter than the view has no room to scroll, so its range is 0 to 0.
    return std::clamp(scroll, 0.0f, std::max(contentHeight() - getHeight(), 0.0f));
}

void TableView::scrollTo(float scroll) {
    scroll_ = scroll;
    content_->setPosition(getContentOffset());

    // An overscrolled view reaches past the rows, so both ends are held to rows that exist. An
    // empty list gives a last row of -1, and the loop below does nothing.
    const int first = std::max(rowAt(scroll), 0);
    const int last = std::min(rowAt(scroll + getHeight()), rowCount() - 1);
    while (!cells_.empty() && cells_.begin()->first < first) recycleCell(cells_.begin()->first);
    while (!cells_.empty() && cells_.rbegin()->first > last) recycleCell(cells_.rbegin()->first);
    for (int row = first; row <= last; ++row) {
        if (!cells_.contains(row)) showCell(row);
    }
}

bool TableView::grab(const Touch& touch) {
    // While one touch drags, a second is refused, so two fingers can't both move the list.
    if (dragging_ || !containsWorldPoint(touch.location)) return false;
    dragging_ = true;
    velocity_ = dragged_ = 0;
    return true;
}

void TableView::drag(const Touch& touch) {
    // Measured in the table's own space, so the list keeps up with the finger when the table is
    // scaled. Moving up is positive and leads to deeper rows.
    float distance = convertToNodeSpace(touch.location).y - convertToNodeSpace(touch.previousLocation).y;
    if (scroll_ != clampScroll(scroll_)) distance *= kOverscrollResistance;
    dragged_ += distance;
    scrollTo(scroll_ + distance);
}

void TableView::release(const Touch& touch) {
    dragging_ = false;
    if (!delegate_ || (touch.location - touch.startLocation).length() > kTapSlop) return;
    // The touch's height from the bottom edge becomes a depth: in a view 200 high at scroll 100, a
    // tap at y 50 is at depth 250.
    const int row = rowAt(scroll_ + getHeight() - convertToNodeSpace(touch.location).y);
    if (row >= 0 && row < rowCount()) delegate_->tableCellTouched(*this, row);
}

bool TableView::wheel(Vec2 location, float notches) {
    if (!containsWorldPoint(location)) return false;
    velocity_ = 0;
    // Clamped, so unlike a drag the wheel can't pull the list past its ends.
    scrollTo(clampScroll(scroll_ - notches * kPointsPerNotch));
    return true;
}

void TableView::showCell(int index) {
    const Ref<Node> cell = source_.tableCellAtIndex(*this, index);
    // The next row's top is this row's bottom edge, and the content's origin is the bottom of the
    // list. With tops of 0, 40 and 100, row 0 sits at y 60 and row 1 at y 0.
    cell->setPosition({0, contentHeight() - rowTops_[index + 1]});
    cells_[index] = content_->add(cell);
}

void TableView::recycleCell(int index) {
    // The index must have a cell, since `mapped` may not be called on an empty extract. The spare
    // list takes over the reference before the parent drops its own, so the node survives.
    spareCells_.push_back(std::move(cells_.extract(index).mapped()));
    spareCells_.back()->removeFromParent();
}

}  // namespace engine
