/*
 * Owns the back ends, the running scene and the overlay, and drives them frame by frame. An update
 * steps the actions, then the scheduler, and last frees what was dropped on the way; drawing
 * visits the scene and then the overlay. One director exists at a time, and is reached through
 * `getInstance` from its constructor to the end of its destructor.
 */
#include "engine/app/Director.h"

#include "engine/actions/ActionRunner.h"
#include "engine/audio/SilentAudioPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/graphics/NullRenderer.h"
#include "engine/input/InputDispatcher.h"
#include "engine/java/JavaMethodTable.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

Director* current = nullptr;

Backends withDefaults(Backends backends) {
    if (!backends.clock) backends.clock = std::make_shared<SystemClock>();
    if (!backends.random) backends.random = std::make_shared<SeededRandom>(freshSeed());
    if (!backends.renderer) backends.renderer = std::make_shared<NullRenderer>();
    if (!backends.audio) backends.audio = std::make_shared<SilentAudioPlayer>();
    if (!backends.http) backends.http = std::make_shared<OfflineHttpClient>();
    if (!backends.java) backends.java = std::make_shared<JavaMethodTable>();
    return backends;
}

}  // namespace

Director::Director(Backends backends)
    : backends_(withDefaults(std::move(backends))),
      files_(backends_.resourceDirectory, backends_.writableDirectory),
      actions_(std::make_unique<ActionRunner>()),
      input_(std::make_unique<InputDispatcher>()),
      overlay_(Node::create()) {
    assert(!current);
    // Set before the overlay enters, so that code reached from there can already ask for the
    // director.
    current = this;
    overlay_->enter();
}

// Users go before what they use: nodes, then services, then the back ends.
Director::~Director() {
    runWithScene(nullptr);
    overlay_->removeAllChildren();
    releaseDropped();
    scheduler_.clear();
    runShutdownHandlers();
    backends_.http.reset();
    // Clears once more what the shutdown handlers and the client's end may have left behind, while
    // the other back ends still exist.
    scheduler_.clear();
    releaseDropped();
    runShutdownHandlers();
    // The back ends go while `current` is still set, so their destructors can reach the director.
    backends_ = {};
    current = nullptr;
}

Director& Director::getInstance() {
    assert(current);
    return *current;
}

void Director::setDesignResolution(Size design) {
    visibleSize_ = design;
    // Keeps the width and fits the height to the frame's shape: a design 640 wide on a frame of
    // 1080 by 1920 becomes about 1138 high. Without a view the design's own height stays.
    if (view_) visibleSize_.height = design.width * view_->frameSize.height / view_->frameSize.width;
}

void Director::runWithScene(Ref<Scene> scene) {
    if (scene_) {
        scene_->exit();
        // The call may come from the old scene's own code, which must not be destroyed while it
        // runs.
        keepUntilFrameEnd(scene_);
    }
    scene_ = std::move(scene);
    if (scene_) scene_->enter();
}

void Director::update(float seconds) {
    // While paused, the release of dropped objects waits too.
    if (!animating_) return;
    actions_->update(seconds);
    scheduler_.update(seconds);
    releaseDropped();
}

void Director::draw() {
    Renderer& target = renderer();
    target.beginFrame(visibleSize_);
    if (scene_) scene_->visit(target, {}, 1);
    target.endScene();
    // Comes after the scene has ended, so it lies on top, and is drawn even when there is no
    // scene.
    overlay_->visit(target, {}, 1);
    target.endFrame();
}

void Director::releaseDropped() {
    // A destructor may drop more.
    while (!dropped_.empty()) std::exchange(dropped_, {}).clear();
}

}  // namespace engine
