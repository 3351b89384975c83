#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/app/Backends.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

namespace engine {

class ActionRunner;
class InputDispatcher;
class Node;
class Scene;

/// The surface that the game is shown on.
struct View {
    std::string name;
    Size frameSize{1280, 720};  ///< Pixels at start. Only its shape matters to the game.
};

/// The central controller: it owns the back ends and the running scene, and runs the frames. There is
/// one at a time, and the thread that made it is the engine thread. Its end takes the scene and every
/// singleton with it.
class Director {
public:
    explicit Director(Backends backends);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    static Director& getInstance();

    Clock& clock() const { return *backends_.clock; }
    RandomSource& random() const { return *backends_.random; }
    Renderer& renderer() const { return *backends_.renderer; }
    AudioPlayer& audio() const { return *backends_.audio; }
    HttpClient& http() const { return *backends_.http; }
    JavaBridge& java() const { return *backends_.java; }
    const FileUtils& files() const { return files_; }
    Scheduler& scheduler() { return scheduler_; }
    ActionRunner& actions() const { return *actions_; }
    InputDispatcher& input() const { return *input_; }
    const std::string& getCurrentLanguageCode() const { return backends_.languageCode; }

    const std::optional<View>& getView() const { return view_; }
    void setView(View view) { view_ = std::move(view); }

    /// Fixes the visible width; the visible height follows the view's shape. Without a view the size is
    /// taken as given. The visible area always starts at (0, 0).
    void setDesignResolution(Size design);
    Size getVisibleSize() const { return visibleSize_; }

    /// Seconds from one frame to the next, for the host to keep to.
    float getAnimationInterval() const { return animationInterval_; }
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    /// While stopped, `update` does nothing.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }

    void runWithScene(Ref<Scene> scene);
    Scene* getRunningScene() const { return scene_.get(); }

    /// A root for the host's own dialogs: drawn above the scene and asked for input before it.
    Node& overlay() const { return *overlay_; }

    /// One frame: actions, per-frame steps, timers, then work from other threads.
    void update(float seconds);
    void draw();

    /// Keeps an object to the end of the frame, so that it may be dropped from inside its own callback.
    void keepUntilFrameEnd(Ref<Object> object) { dropped_.push_back(std::move(object)); }

private:
    void releaseDropped();

    Scheduler scheduler_;  // Outlives the back ends, whose threads hand work to it.
    Backends backends_;
    FileUtils files_;
    std::unique_ptr<ActionRunner> actions_;
    std::unique_ptr<InputDispatcher> input_;
    std::optional<View> view_;
    Size visibleSize_ = View{}.frameSize;
    float animationInterval_ = 1.0f / 60;
    bool animating_ = true;
    Ref<Scene> scene_;
    Ref<Node> overlay_;
    std::vector<Ref<Object>> dropped_;
};

inline Size visibleSize() {
    return Director::getInstance().getVisibleSize();
}

inline Vec2 visibleCenter() {
    return visibleSize().center();
}

}  // namespace engine
