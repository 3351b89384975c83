/*
 * Checks the timing of game steps, the limits on the picture's shape and the way from SDL events
 * to the game. The pacer runs on a simulated clock. The event tests push real SDL events through
 * `WindowEvents` into a test engine, with an offscreen window and a mock application.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "desktop/FrameLoop.h"
#include "desktop/FramePacer.h"
#include "desktop/WindowEvents.h"
#include "engine/ui/TextField.h"
#include "framework/Look.h"
#include "support/TestEngine.h"

namespace marevane::test {
namespace {

using namespace engine;
using namespace desktop;
using namespace std::chrono_literals;

TEST(FramePacerTest, StepsSixtyTimesASecondOnAnyDisplay) {
    for (const int hertz : {30, 50, 59, 60, 75, 144}) {
        const std::chrono::nanoseconds refresh = 1'000'000'000ns / hertz;
        FramePacer::Clock::time_point now;
        FramePacer pacer(1'000'000'000ns / 60, now);
        int steps = 0;
        while (now.time_since_epoch() < 10s) {
            // Waits for the next step, but never moves the clock back when that step is already
            // due.
            now = std::max(now, pacer.nextStep());
            steps += pacer.takeSteps(now);
            // Goes on to the next multiple of the refresh time, as a display would; from an exact
            // multiple that is a whole refresh. At 30 Hz a frame therefore has to take two steps
            // on average.
            now += refresh - now.time_since_epoch() % refresh;
        }
        // Ten seconds at 60 steps make 600; the margin covers the rounding at both ends.
        EXPECT_NEAR(steps, 600, 2) << hertz;

        // The hour is cut to the most steps one frame may take. The second call at the same time
        // gets none, so the rest was dropped, not postponed.
        EXPECT_EQ(pacer.takeSteps(now + 1h), FramePacer::kMaxStepsPerFrame);
        EXPECT_EQ(pacer.takeSteps(now + 1h), 0) << "a stall is not made up for";
    }
}

TEST(PlayableShapeTest, LiesBetweenFourByThreeAndTwentyOneByNine) {
    EXPECT_EQ(playableShape({1280, 720}), (Size{1280, 720}));
    // Too narrow, so the height shrinks to 800 * 3 / 4 = 600. The next case is too wide, and its
    // width shrinks to 900 * 21 / 9 = 2100.
    EXPECT_EQ(playableShape({800, 1200}), (Size{800, 600}));
    EXPECT_EQ(playableShape({4000, 900}), (Size{2100, 900}));
}

class MockGame : public Application {
public:
    MOCK_METHOD(GLContextAttributes, getGLContextAttributes, (), (const, override));
    MOCK_METHOD(bool, applicationDidFinishLaunching, (), (override));
    MOCK_METHOD(void, applicationDidEnterBackground, (), (override));
    MOCK_METHOD(void, applicationWillEnterForeground, (), (override));
};

/// The game shows at half size, with bars of 120 pixels above and below.
class WindowEventsTest : public testing::Test {
protected:
    void send(SDL_Event event) {
        SDL_PushEvent(&event);
        events.poll();
    }
    void click(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            send({.button = {.type = type, .button = button, .x = x, .y = y}});
        }
    }
    void change(Uint8 what) { send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

    GlWindow window{{.size = {640, 600}, .mode = WindowOptions::Mode::Offscreen}};
    // Strict, so that a call to the game which a test does not expect fails it.
    testing::StrictMock<MockGame> game;
    TestEngine engine;
    // Declared last, since it is built from the members above and must go before them.
    WindowEvents events{window, engine.director, game};
};

TEST_F(WindowEventsTest, TheLeftButtonTouchesWhatShowsUnderIt) {
    std::vector<Vec2> taps;
    engine.scene().setTouchListener(
        {.onBegan = [](const Touch&) { return true; },
         .onEnded = [&taps](const Touch& touch) { taps.push_back(touch.location); }});
    click(100, 430);
    click(100, 430, SDL_BUTTON_RIGHT);
    click(100, 60);
    // Only the first click counts: 430 is 310 below the upper bar, thus 50 above the picture's
    // lower edge, and doubling gives (200, 100). The last click falls on the bar.
    EXPECT_THAT(taps, testing::ElementsAre(Vec2{200, 100}));
}

TEST_F(WindowEventsTest, TextInputIsOnWhileAFieldHasTheFocus) {
    const auto field = engine.scene().add(TextField::create("", kGameFont, 40, {400, 80}));
    field->setPosition(visibleCenter());
    click(320, 300);
    EXPECT_TRUE(SDL_IsTextInputActive());

    send({.text = {.type = SDL_TEXTINPUT, .text = "Lün"}});
    // Backspace takes the "n" and leaves the two-byte "ü" whole; Enter then ends the input.
    for (const SDL_Keycode key : {SDLK_BACKSPACE, SDLK_KP_ENTER}) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP})
            send({.key = {.type = type, .keysym = {.sym = key}}});
    }
    EXPECT_EQ(field->getString(), "Lü");
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(WindowEventsTest, MinimisingGoesToTheBackgroundOnce) {
    const testing::InSequence inOrder;
    EXPECT_CALL(game, applicationDidEnterBackground());
    EXPECT_CALL(game, applicationWillEnterForeground());
    // The first `SHOWN` comes without a minimised window, and the second `MINIMIZED` and the
    // closing `RESTORED` change nothing, so each of the two calls is due just once.
    for (const Uint8 what : {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED,
                             SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}) {
        change(what);
        EXPECT_EQ(engine.audio->effectsPaused, what == SDL_WINDOWEVENT_MINIMIZED);
    }

    send({.type = SDL_QUIT});
    EXPECT_TRUE(events.isClosed());
}

}  // namespace
}  // namespace marevane::test
