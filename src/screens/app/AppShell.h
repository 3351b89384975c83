#pragma once

#include "engine/app/Application.h"
#include "framework/platform/KorvaFWHelper.h"

namespace marevane {

/// The game, as its host starts, pauses and resumes it.
class AppShell : public engine::Application {
public:
    /// The one bridge to the maker's SDK.
    static KorvaFWHelper& sdk() { return static_cast<AppShell&>(getInstance()).sdk_; }

    engine::GLContextAttributes getGLContextAttributes() const override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    KorvaFWHelper sdk_;
};

}  // namespace marevane
