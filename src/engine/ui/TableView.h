#pragma once

#include <map>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfCellsInTableView(TableView& table) = 0;
    virtual Size tableCellSizeForIndex(TableView& table, int index) = 0;
    /// A node laid out from its lower-left corner: `TableView::dequeueCell`'s, or a new one.
    virtual Ref<Node> tableCellAtIndex(TableView& table, int index) = 0;
};

class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;

    virtual void tableCellTouched(TableView& table, int index) = 0;
};

/// A vertical list, filled from the top and cut to its box, that scrolls by drag and by mouse wheel,
/// with inertia and a bounce at its ends. Only the cells in view exist. Its position is its lower-left
/// corner.
class TableView : public Node {
public:
    /// The data source and the delegate must outlive the table. It is empty until `reloadData`.
    static Ref<TableView> create(TableViewDataSource& source, Size viewSize);

    TableView(TableViewDataSource& source, Size viewSize);
    bool init() override;

    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
    Size getViewSize() const { return getContentSize(); }

    /// Asks for everything anew and scrolls to the top.
    void reloadData();
    /// Asks for one cell anew, if it is in view.
    void updateCellAtIndex(int index);
    /// A cell that has left the view, or null.
    Ref<Node> dequeueCell();
    /// Null unless the cell is in view.
    Node* cellAtIndex(int index) const;

    /// Where the list's lower-left corner is in the view: y is 0 with the last row at the bottom, and
    /// lower for earlier rows.
    Vec2 getContentOffset() const;
    /// Jumps there, or to the nearest end when that is beyond it.
    void setContentOffset(Vec2 offset);

    void update(float seconds) override;

private:
    float contentHeight() const { return rowTops_.back(); }
    int rowCount() const { return static_cast<int>(rowTops_.size()) - 1; }
    int rowAt(float depth) const;
    float clampScroll(float scroll) const;
    void scrollTo(float scroll);
    bool grab(const Touch& touch);
    void drag(const Touch& touch);
    void release(const Touch& touch);
    bool wheel(Vec2 location, float notches);
    void showCell(int index);
    void recycleCell(int index);

    TableViewDataSource& source_;
    TableViewDelegate* delegate_ = nullptr;
    Ref<Node> content_;
    std::vector<float> rowTops_{0};  ///< Depth of each row below the top, then of the list's end.
    std::map<int, Ref<Node>> cells_;
    std::vector<Ref<Node>> spareCells_;
    float scroll_ = 0;    ///< Depth of the view's top edge in the list.
    float velocity_ = 0;  ///< Points a second.
    float dragged_ = 0;   ///< Since the last frame.
    bool dragging_ = false;
};

}  // namespace engine
