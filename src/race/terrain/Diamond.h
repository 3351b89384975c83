#pragma once

#include "engine/scene/Node.h"

namespace marevane {

class GameManager;

constexpr const char* kDiamondPicture = "icon_diamond.png";

/// What the user's rover collects in a single-player race; worth a coin.
class Diamond : public engine::Node {
public:
    static engine::Ref<Diamond> create();
    Diamond();
    bool init() override;

    /// False, and nothing happens, when it is taken already or no race is running.
    bool take();
    bool isAvailable() const { return available_; }

    /// Removes a diamond that has been left far behind.
    void update(float seconds) override;

private:
    const GameManager& race_;
    bool available_ = true;
};

}  // namespace marevane
