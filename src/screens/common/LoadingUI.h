#pragma once

#include "engine/scene/Node.h"

namespace marevane {

/// A spinner over a dimmed screen, put up while an answer is awaited. Its owner disables its own buttons.
class LoadingUI : public engine::Node {
public:
    static constexpr int kZOrder = 100;

    static engine::Ref<LoadingUI> create() { return engine::make<LoadingUI>(); }

    bool init() override;
};

}  // namespace marevane
