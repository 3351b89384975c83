/*
 * Moves a strip of screen-wide pages under a row of dots. A page changes in two ways: turn runs a
 * timed action for the arrows, while grab, drag and release follow a finger and leave a remainder
 * that update works off frame by frame. Both write the new page straight into the caller's
 * variable, before the strip has arrived.
 */
#include "screens/garage/Carousel.h"

#include "engine/actions/Actions.h"
#include "screens/common/Buttons.h"
#include "screens/common/Layout.h"

namespace marevane {

using namespace engine;

namespace {

constexpr float kTurnSeconds = 0.25f;
constexpr const char* kDotOn = "selection_page_on.png";
constexpr const char* kDotOff = "selection_page_off.png";

/// How much of the remaining way the strip covers in one frame.
float settlingStep(float remaining) {
    const float distance = std::abs(remaining);
    if (distance > 100) return remaining * 0.1f;
    if (distance > 50) return remaining * 0.25f;
    if (distance > 20) return remaining * 0.5f;
    // The last 20 points go in one step, so the remainder becomes exactly 0, which grab tests for.
    return remaining;
}

}  // namespace

Vec2 Carousel::pageOrigin(int page) {
    return screenRight() * static_cast<float>(page - 1);
}

bool Carousel::init() {
    // The strip starts on the page the caller remembers; page 1 has its origin at 0.
    strip_ = add(at(-pageOrigin(page_), Node::create()), 1);
    for (int i = 0; i < pageCount_; ++i) {
        const auto& dot = dots_.emplace_back(add(Sprite::create(kDotOff), 2));
        const float fromMiddle = static_cast<float>(i) - static_cast<float>(pageCount_ - 1) / 2;
        dot->setPosition({visibleCenter().x + 1.5f * dot->getWidth() * fromMiddle, 0.4f * visibleCenter().y});
    }
    showDots();
    scheduleUpdate();
    return true;
}

void Carousel::update(float /*seconds*/) {
    const float step = settlingStep(remaining_);
    remaining_ -= step;
    drag(step);
}

bool Carousel::turn(int direction) {
    if (!hasPage(page_ + direction)) return false;
    page_ += direction;
    // The move is relative to where the strip is, and the dots follow only when it ends, although
    // the page has changed already.
    strip_->run(
        sequence(moveBy(kTurnSeconds, screenRight() * static_cast<float>(-direction), Ease::SineInOut),
                 call([this] { showDots(); })));
    return true;
}

bool Carousel::grab() {
    if (held_ || remaining_ != 0 || isTurning()) return false;
    held_ = true;
    return true;
}

void Carousel::release(float travel) {
    held_ = false;
    const int wanted = page_ + (travel < 0 ? 1 : -1);
    // A swipe must cover more than a quarter of the screen, and the page must exist; otherwise the
    // strip goes back to the page it came from.
    if (std::abs(travel) > visibleSize().width / 4 && hasPage(wanted)) page_ = wanted;
    // With a width of 1000, a swipe of -300 from page 1 chooses page 2 and leaves -1000 + 300 =
    // -700 to travel.
    remaining_ = -pageOrigin(page_).x - strip_->getPositionX();
    showDots();
}

void Carousel::showDots() {
    int page = 0;
    for (const auto& dot : dots_) dot->setTexture(++page == page_ ? kDotOn : kDotOff);
}

}  // namespace marevane
