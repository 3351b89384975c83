/*
 * Plays taps, drags, key presses and typed text into a TestEngine and checks how menu items, touch
 * areas, text fields and table views react. The fixtures collect what the callbacks report in
 * vectors, so a test can act first and then compare the whole sequence. Table extends Widgets by
 * serving as data source and delegate of its own table.
 */
#include <gmock/gmock.h>

#include "engine/ui/Menu.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TouchArea.h"
#include "support/TestEngine.h"

namespace marevane::test {
namespace {

using namespace engine;
using testing::ElementsAre;

constexpr Vec2 kInside{200, 200};
constexpr Vec2 kOutside{900, 600};

class Widgets : public testing::Test {
protected:
    Ref<MenuItem> addItem(const char* name, Node& parent, int zOrder = 0) {
        // The callback keeps the bare pointer, so pass a name that outlives the item, such as a
        // literal.
        auto item = MenuItem::create([this, name](Object*) { fired.emplace_back(name); });
        item->setContentSize({100, 100});
        item->setPosition(kInside);
        // A menu for each item lets zOrder rank the items against one another.
        parent.addChild(Menu::create({item}), zOrder);
        return item;
    }

    TestEngine engine;
    InputDispatcher& input = engine.director.input();
    std::vector<std::string> fired;
};

TEST_F(Widgets, TheFrontMostLiveItemGetsTheTap) {
    const auto front = addItem("front", engine.scene(), 2);
    const auto middle = addItem("middle", engine.scene(), 1);
    addItem("back", engine.scene());
    const auto overlay = addItem("overlay", engine.director.overlay(), -5);

    // The overlay wins in spite of its -5, front still fires at opacity 0, and disabling front and
    // then hiding middle pass the tap on to the next item.
    engine.tap(kInside);
    overlay->removeFromParent();
    front->setOpacity(0);
    engine.tap(kInside);
    front->setEnabled(false);
    engine.tap(kInside);
    middle->setVisible(false);
    engine.tap(kInside);
    EXPECT_THAT(fired, ElementsAre("overlay", "front", "middle", "back"));
}

TEST_F(Widgets, AnItemFiresOnlyOnAReleaseInsideIt) {
    const auto item = addItem("item", engine.scene());
    engine.drag({kInside, kOutside});
    engine.drag({kOutside, kInside});

    input.touchBegan(kInside);
    input.cancelTouches();
    input.touchEnded(kInside);

    input.touchBegan(kInside);
    item->setEnabled(false);
    input.touchEnded(kInside);
    EXPECT_TRUE(fired.empty());
}

TEST_F(Widgets, ATouchAreaReportsEveryEventOfItsTouch) {
    using enum TouchEventType;
    std::vector<TouchEventType> events;
    const auto area =
        TouchArea::create({100, 100}, [&](Object*, TouchEventType type) { events.push_back(type); });
    engine.scene().add(area)->setPosition(kInside);
    engine.tap(kInside);
    engine.drag({kInside, kOutside});
    area->setTouchEnabled(false);
    engine.tap(kInside);
    EXPECT_THAT(events, ElementsAre(Began, Ended, Began, Moved, Cancelled));
}

TEST_F(Widgets, AFocusedTextFieldEditsCharactersAndKeepsTheBackKeys) {
    int backKeys = 0;
    engine.scene().setKeyListener([&](Key) { return ++backKeys > 0; });
    const auto field = engine.scene().add(TextField::create("NAME", "fonts/AGENCYB.TTF", 50, {300, 60}));
    field->setPosition(kInside);
    field->setMaxLength(3);

    input.textTyped("unheard");
    engine.tap(kInside);
    input.textTyped("a\n\u00f1\u6708z");
    engine.press(Key::Backspace);
    EXPECT_EQ(field->getString(), "a\u00f1");

    engine.press(Key::Escape);
    EXPECT_EQ(backKeys, 0);
    // Escape went to the field and ended its editing, so this key reaches the scene's listener.
    engine.press(Key::Backspace);
    EXPECT_EQ(backKeys, 1);

    engine.tap(kInside);
    engine.tap(kOutside);
    EXPECT_EQ(input.getFocus(), nullptr);
}

/// Fifty rows of 60 in a view 300 high.
class Table : public Widgets, public TableViewDataSource, public TableViewDelegate {
protected:
    static constexpr float kTop = 300 - 50 * 60;

    Table() {
        table->setDelegate(this);
        table->reloadData();
    }

    int numberOfCellsInTableView(TableView&) override { return 50; }
    Size tableCellSizeForIndex(TableView&, int) override { return {400, 60}; }
    Ref<Node> tableCellAtIndex(TableView& view, int) override {
        if (auto cell = view.dequeueCell()) return cell;
        ++cellsMade;
        return Node::create();
    }
    void tableCellTouched(TableView&, int index) override { touched.push_back(index); }

    float offset() const { return table->getContentOffset().y; }

    int cellsMade = 0;
    std::vector<int> touched;
    // Comes after cellsMade and touched, so that both are ready whenever the table asks for cells.
    Ref<TableView> table = engine.scene().add(TableView::create(*this, {400, 300}));
};

TEST_F(Table, GlidesOnAfterADragAndReusesItsCells) {
    EXPECT_EQ(offset(), kTop);
    // A drag of 150 moves the offset from -2700 to -2550, and the glide must carry it past -2100,
    // ten rows on. Five rows fill the view and a sixth can show in part, hence six cells at most.
    engine.drag({{200, 50}, {200, 100}, {200, 150}, {200, 200}});
    EXPECT_EQ(offset(), kTop + 150);
    engine.run(4);
    EXPECT_GT(offset(), kTop + 600);
    EXPECT_EQ(table->cellAtIndex(0), nullptr);
    EXPECT_LE(cellsMade, 6);
    EXPECT_TRUE(touched.empty());
}

TEST_F(Table, BouncesBackFromBeyondItsEnd) {
    engine.drag({{200, 250}, {200, 200}, {200, 100}});
    EXPECT_LT(offset(), kTop);
    engine.run(2);
    EXPECT_EQ(offset(), kTop);
}

TEST_F(Table, ScrollsByWheelAndReportsTappedRows) {
    input.scrolled(kOutside, -1);
    input.scrolled(kInside, -2);
    engine.tap({200, 290});
    // The offset is held at the end of the rows: at a real 500 the last row would span 500 to 560,
    // and the tap at 10 would miss it.
    table->setContentOffset({0, 500});
    engine.tap({200, 10});
    EXPECT_THAT(touched, ElementsAre(2, 49));
}

}  // namespace
}  // namespace marevane::test
