#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"

namespace marevane {

/// Pages side by side, a screen wide each, with a row of dots that shows which one is in view.
class Carousel : public engine::Node {
public:
    /// `page` counts from 1 and outlives the carousel, which keeps it up to date.
    Carousel(int pageCount, int& page) : pageCount_(pageCount), page_(page) {}
    bool init() override;
    void update(float seconds) override;

    /// The content of a page goes on the strip, `pageOrigin` from its corner.
    engine::Node& strip() const { return *strip_; }
    static engine::Vec2 pageOrigin(int page);

    bool hasPage(int page) const { return page >= 1 && page <= pageCount_; }
    bool isTurning() const { return strip_->hasRunningActions(); }
    bool isHeld() const { return held_; }

    /// Turns by one page, -1 or 1. False when there is no such page.
    bool turn(int direction);

    // A swipe.
    /// False while the strip has not come to rest.
    bool grab();
    void drag(float dx) { strip_->translate({dx, 0}); }
    /// `travel` is how far the finger went to the right in all.
    void release(float travel);

private:
    void showDots();

    int pageCount_;
    int& page_;
    engine::Ref<engine::Node> strip_;
    std::vector<engine::Ref<engine::Sprite>> dots_;
    float remaining_ = 0;  ///< What the strip has yet to travel after a swipe.
    bool held_ = false;
};

}  // namespace marevane
