#pragma once

#include <functional>

#include "engine/core/Singleton.h"
#include "engine/scene/Node.h"

namespace marevane {

/// Pictures that pause the game until they are tapped, and then resume what they interrupted. Whether
/// one is due is for its caller to say; one asked for while another is up is dropped.
class TutorialManager : public engine::Node, public engine::Singleton<TutorialManager> {
public:
    bool init() override;

    void showTutorialCreation();
    void showTutorialDiamond();
    void showTutorialCheckpoint();
    void showTutorialSP();
    void showTutorialSPGameOver();
    void showTutorialMP();
    void showTutorialMPGameOver(bool win);

    /// Ignored while the picture grows or shrinks.
    void dismiss();

private:
    void showPicture(const char* file, std::function<void()> resume);
    bool isWaiting() const { return picture_ && !picture_->hasRunningActions(); }

    engine::Weak<engine::Node> picture_;
    std::function<void()> resume_;
    bool touchCounts_ = false;
};

}  // namespace marevane
