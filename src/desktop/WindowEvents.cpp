/*
 * Translates SDL's events into the engine's input and life-cycle calls. `poll` empties the queue,
 * then matches SDL's text input to the focus those events left behind. The pointer's last scene
 * position is kept between events, and the closed and background flags are what the frame loop
 * reads after each poll.
 */
#include "desktop/WindowEvents.h"

#include <SDL.h>

#include "engine/audio/AudioPlayer.h"
#include "engine/input/InputDispatcher.h"

namespace marevane::desktop {

using namespace engine;

namespace {

Key toKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        default:
            return Key::Other;
    }
}

}  // namespace

void WindowEvents::poll() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
    followTextFocus();
}

void WindowEvents::handle(const SDL_Event& event) {
    InputDispatcher& input = director_.input();
    switch (event.type) {
        case SDL_QUIT:
            // Nothing resets this. The rest of the queue is still handled, and the loop stops
            // after the poll.
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            return handleWindowChange(event.window.event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            return handleMouse(event);
        case SDL_MOUSEWHEEL:
            // The wheel scrolls whatever lies under the last known pointer position.
            return input.scrolled(pointer_, event.wheel.preciseY);
        case SDL_KEYDOWN:
            return input.keyPressed(toKey(event.key.keysym.sym));
        case SDL_KEYUP:
            return input.keyReleased(toKey(event.key.keysym.sym));
        case SDL_TEXTINPUT:
            return input.textTyped(event.text.text);
        default:
            break;
    }
}

void WindowEvents::handleMouse(const SDL_Event& event) {
    const bool moved = event.type == SDL_MOUSEMOTION;
    // Motion and button events keep their coordinates in different members of the union, so the
    // type decides which to read.
    const Vec2 pixel = moved ? window_.pointerToPixels(event.motion.x, event.motion.y)
                             : window_.pointerToPixels(event.button.x, event.button.y);
    const Size visible = director_.getVisibleSize();
    // The letterbox maps the scene into the window; its inverse takes the pixel back to scene
    // coordinates. The window's size is read each time, so resizing needs no extra step.
    pointer_ = letterbox(visible, window_.getPixelSize()).inverse().apply(pixel);

    InputDispatcher& input = director_.input();
    // Moves and releases pass even outside the visible area, so that a drag which leaves it can
    // still end. Only a new touch must begin inside.
    if (moved) return input.touchMoved(pointer_);
    if (event.button.button != SDL_BUTTON_LEFT) return;
    if (event.type == SDL_MOUSEBUTTONUP) return input.touchEnded(pointer_);
    // Other screens lie hidden behind the letterbox.
    if (Rect{{}, visible}.contains(pointer_)) input.touchBegan(pointer_);
}

void WindowEvents::handleWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED:
            return setInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return setInBackground(false);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button may be released over another window, and that release might never arrive
            // here.
            return director_.input().cancelTouches();
        default:
            break;
    }
}

void WindowEvents::setInBackground(bool inBackground) {
    // Several window events can report the same change, such as shown and restored; the game hears
    // of it once.
    if (inBackground == inBackground_) return;
    inBackground_ = inBackground;
    if (inBackground) {
        director_.input().cancelTouches();
        game_.applicationDidEnterBackground();
        director_.audio().pauseAllEffects();
    } else {
        director_.audio().resumeAllEffects();
        game_.applicationWillEnterForeground();
    }
}

/// Text input may bring up a keyboard or an input method, so it is on only while a field wants it.
void WindowEvents::followTextFocus() const {
    const bool wanted = director_.input().getFocus() != nullptr;
    // Compares with SDL's own state, so that repeated polls don't restart the input.
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace marevane::desktop
