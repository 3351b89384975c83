#pragma once

#include "engine/ui/Menu.h"

namespace marevane {

class GameManager;

/// The popup at the end of a single-player run: a video to go on, a video to double the diamonds, or neither.
class ContinueUI : public engine::Node {
public:
    static engine::Ref<ContinueUI> create() { return engine::make<ContinueUI>(); }

    ContinueUI();
    bool init() override;

    // Each is called twice: by its button to ask for the video, and when that video is over.
    void continueCallback(engine::Object* sender);
    void doubleCoinCallback(engine::Object* sender);
    /// Ends the run, unless a video is pending or the popup is closing.
    void exitCallback(engine::Object* sender);

    /// Shrinks the popup away and removes it.
    void remove();

private:
    void addButtons();
    void offerWhatIsLeft();
    void askForVideo(const char* kind);
    void endRun();

    GameManager& race_;
    engine::Ref<engine::Node> panel_;
    engine::Ref<engine::Menu> menu_;
    engine::Ref<engine::MenuItem> continue_;
    engine::Ref<engine::MenuItem> double_;
    engine::Ref<engine::MenuItem> close_;
    bool videoPending_ = false;
};

}  // namespace marevane
