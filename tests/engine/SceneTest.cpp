/*
 * Checks the scene tree, the order of work within a frame, timers, notifications and the lifetime
 * of nodes. The later tests change things from inside a callback: observers come and go during a
 * post, and nodes remove themselves while the engine is calling them.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "support/TestEngine.h"

namespace marevane::test {
namespace {

using namespace engine;
using testing::ElementsAre;

// Calls a given function as its frame step, so a test can watch or disturb that moment. It does
// nothing until scheduleUpdate() is called and the node is in the scene.
class Stepper : public Node {
public:
    explicit Stepper(std::function<void()> step) : step_(std::move(step)) {}
    void update(float) override { step_(); }

private:
    std::function<void()> step_;
};

TEST(Scene, PlacesChildrenFromTheParentsLowerLeftCornerAndTurnsClockwise) {
    TestEngine engine;
    const auto parent = engine.scene().add(Node::create());
    parent->setContentSize({100, 40});
    parent->setAnchorPoint(kAnchorCenter);
    parent->setPosition({500, 300});
    // The anchor in the middle puts the lower left corner at 500 - 50 and 300 - 20.
    EXPECT_EQ(parent->convertToWorldSpace({0, 0}), (Vec2{450, 280}));

    parent->setRotation(90);
    parent->setScale(2);
    // The point lies 50 to the right of the anchor. Doubled and turned clockwise by a quarter,
    // that becomes 100 downwards, from 300 to 200.
    const Vec2 rightEdge = parent->convertToWorldSpace({100, 20});
    EXPECT_NEAR(rightEdge.x, 500, 1e-3);
    EXPECT_NEAR(rightEdge.y, 200, 1e-3);
    EXPECT_NEAR(parent->getBoundingBox().size.height, 200, 1e-3);
    // The turned node spans x 460 to 540 and y 200 to 400.
    EXPECT_TRUE(parent->containsWorldPoint({530, 210}));

    parent->setScale(0);
    // A scale of zero cannot be undone to find the local point, so the node contains nothing, not
    // even its own position.
    EXPECT_FALSE(parent->containsWorldPoint({500, 300}));
}

TEST(Scene, TheVisibleHeightFollowsTheViewsShape) {
    const TestEngine engine({.frameSize = {1024, 768}});
    // The width is 1280, and the height follows as 1280 * 768 / 1024 = 960.
    EXPECT_EQ(visibleSize(), (Size{1280, 960}));
}

TEST(Frame, RunsActionsThenStepsByPriorityThenTimersThenHandedOverWork) {
    TestEngine engine;
    Scheduler& scheduler = engine.director.scheduler();
    std::vector<std::string> order;
    // The returned function accepts whatever arguments its caller passes, so one helper serves
    // actions, steps and timers.
    const auto note = [&](const char* what) { return [&order, what](auto...) { order.emplace_back(what); }; };

    // Handed over first and from another thread, yet run last. The join makes sure that the work
    // is queued before the frame begins.
    std::thread([&] { scheduler.performOnEngineThread(note("handed over")); }).join();
    scheduler.schedule(&engine.scene(), "key", 5, note("replaced timer"));
    // The same owner and key replace the earlier timer, which would also have been due within the
    // ten seconds below.
    scheduler.schedule(&engine.scene(), "key", 1, note("timer"));
    // Added before the other one, so that the order can come only from the priority: lower numbers
    // run first.
    engine.scene().add(make<Stepper>(note("late step")))->scheduleUpdate(1);
    engine.scene().add(make<Stepper>(note("step")))->scheduleUpdate();
    const auto outside = make<Stepper>(note("step outside the scene"));
    outside->scheduleUpdate();
    engine.scene().run(call(note("action")));

    // A single step of ten seconds calls the one-second timer once, not ten times.
    engine.step(10);
    EXPECT_THAT(order, ElementsAre("action", "step", "late step", "timer", "handed over"));
}

TEST(Frame, TimersReportTheTimeSinceTheirLastCallAndEndWithTheirOwner) {
    TestEngine engine;
    auto owner = make<Object>();
    std::vector<float> calls;
    engine.director.scheduler().schedule(owner.get(), "key", 1, [&](float time) { calls.push_back(time); });
    // The timer is due at the second and fourth step, each time 1.5 seconds after its last call.
    // 0.75 is exact in binary, so the sums can be compared exactly.
    for (int i = 0; i < 4; ++i) engine.step(0.75f);
    // Dropping the last reference is enough to end the timer; nothing unschedules it.
    owner = nullptr;
    engine.run(3);
    EXPECT_THAT(calls, ElementsAre(1.5f, 1.5f));
}

TEST(Notifications, ObserversMayComeAndGoDuringAPost) {
    const TestEngine engine;
    auto& center = NotificationCenter::getInstance();
    const auto first = make<Object>(), second = make<Object>(), third = make<Object>();
    auto gone = make<Object>();
    std::vector<int> heard;

    center.addObserver(first.get(), "event", [&] { heard.push_back(-1); });
    // Replaces the registration above, as observer and event are the same. It removes itself and
    // then goes on using its captures, so the center must keep the function alive until it
    // returns.
    center.addObserver(first.get(), "event", [&](const std::any& object) {
        heard.push_back(std::any_cast<int>(object));
        center.removeAllObservers(first.get());
        center.removeObserver(second.get(), "event");
        center.addObserver(third.get(), "event", [&] { heard.push_back(3); });
    });
    center.addObserver(second.get(), "event", [&] { heard.push_back(2); });
    center.addObserver(gone.get(), "event", [&] { heard.push_back(4); });
    gone = nullptr;

    center.post("event", 1);
    // The second observer is removed before its turn, the third came too late for this post, and
    // the fourth was destroyed.
    EXPECT_THAT(heard, ElementsAre(1));
    center.post("event");
    EXPECT_THAT(heard, ElementsAre(1, 3));
}

/// Hooks a callback to a node in one of the ways that the engine calls back.
using Hook = void (*)(Node&, const std::function<void()>&);

constexpr Hook kHooks[] = {
    [](Node& node, const std::function<void()>& callback) {
        // The first call removes the node, so the sequence loses its owner while it is still
        // running.
        node.run(sequence(call(callback), call(callback)));
    },
    [](Node& node, const std::function<void()>& callback) {
        node.add(make<Stepper>(callback))->scheduleUpdate();
    },
    [](Node& node, const std::function<void()>& callback) {
        // Returning false leaves the touch unclaimed.
        node.setTouchListener({.onBegan = [callback](const Touch&) { return callback(), false; }});
    },
    [](Node& node, const std::function<void()>& callback) {
        node.setKeyListener([callback](Key) { return callback(), false; });
    },
    [](Node& node, const std::function<void()>& callback) {
        NotificationCenter::getInstance().addObserver(&node, "event", callback);
    },
};

TEST(Ownership, ANodeMayRemoveItselfAndItsNeighbourInsideAnyCallback) {
    for (const Hook hook : kHooks) {
        TestEngine engine;
        // Weak references do not keep the nodes alive, so they show at the end whether both were
        // really freed.
        std::vector<Weak<Node>> nodes;
        for (int i = 0; i < 2; ++i) {
            Node* node = engine.scene().add(Node::create()).get();
            nodes.emplace_back(node);
            // Captures a plain pointer, because a counted reference held by the node's own
            // callback would keep the node alive for good.
            hook(*node, [&engine, node] {
                engine.scene().removeAllChildren();
                // Writes to the node after its removal: the engine must hold on to it until the
                // callback has returned.
                node->setName("still alive after its removal");
            });
        }
        // These three set off whichever hook is in place, with no need to know which one it is.
        NotificationCenter::getInstance().post("event");
        engine.press(Key::Escape);
        engine.tap({});
        EXPECT_FALSE(nodes[0] || nodes[1]);
    }
}

}  // namespace
}  // namespace marevane::test
