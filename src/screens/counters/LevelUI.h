#pragma once

#include "engine/graphics/Label.h"
#include "engine/ui/MenuItem.h"
#include "screens/counters/ShownProgress.h"

namespace marevane {

/// Seconds that counting up so many points takes, on the level bar and beside it.
float countUpSeconds(int points);

/// The level bar.
class LevelUI : public engine::MenuItem {
public:
    enum class Size { Small = 0, Big = 1 };

    /// Without `loadFromSave` it starts from the level and the points last shown.
    static engine::Ref<LevelUI> create(engine::MenuCallback onTap, bool loadFromSave, Size size);

    LevelUI(engine::MenuCallback onTap, bool loadFromSave, Size size);
    bool init() override;

    /// Starts filling towards the saved progress, and returns the points that the bar will gain.
    int update();
    void update(float seconds) override;

    /// The shown points as a percentage of those the level needs.
    float pointToPerc() const;
    /// The width of the fill.
    float percToSize() const;

    // These show the saved value at once.
    void setLevel();
    void setScore();

private:
    void flash(float seconds);
    void levelUp();
    void showLevel();
    void showScore();

    int& level_ = ShownProgress::getInstance().level;
    int& score_ = ShownProgress::getInstance().score;
    bool loadFromSave_;
    Size size_;

    engine::Ref<engine::Node> frame_;
    engine::Ref<engine::Node> fill_;
    engine::Ref<engine::Label> levelLabel_;
    engine::Ref<engine::Label> scoreLabel_;

    int toFill_ = 0;
    int startScore_ = 0;
    float elapsed_ = 0;
    float duration_ = 0;
    float flashTimer_ = 0;
};

}  // namespace marevane
