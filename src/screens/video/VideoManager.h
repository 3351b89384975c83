#pragma once

#include <string>

#include "engine/core/Singleton.h"
#include "engine/core/Value.h"
#include "engine/scene/Node.h"

namespace marevane {

/// Runs one rewarded video at a time, and grants its reward.
class VideoManager : public engine::Node, public engine::Singleton<VideoManager> {
public:
    // The kinds of video. Any other earns nothing.
    static constexpr const char* kCoins = "coins";
    static constexpr const char* kContinue = "continue";
    static constexpr const char* kDouble = "double";

    static constexpr int kCoinsReward = 25;

    /// A video for the continue offer calls the offer back when it is over, rewarded or not.
    void showVideo(std::string kind);

    void canShowAdsCallback(engine::Object* sender, const engine::Value& reply);
    void rewardCallback();
    void videoEndCallback();

private:
    enum class Stage { Idle, Asking, Showing };

    /// Fails unless the stage is over within `seconds`.
    void await(Stage stage, float seconds);
    void fail();

    Stage stage_ = Stage::Idle;
    std::string kind_;
};

}  // namespace marevane
