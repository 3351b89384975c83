#pragma once

#include <optional>

#include "screens/common/RoverButtons.h"
#include "screens/editor/Stroke.h"
#include "screens/editor/WheelTool.h"

namespace marevane {

class UIManager;

/// The rover editor: draw an outline around the engine, then give it wheels and a name.
class CreationManager : public engine::Node {
public:
    /// Null builds a new rover. A rover is changed in place, and keeps its outline.
    static engine::Ref<CreationManager> create(engine::Ref<Rover> rover);

    explicit CreationManager(engine::Ref<Rover> edited);
    bool init() override;

    void backCallback(engine::Object* sender);
    void spCallback(engine::Object* sender);
    void mpCallback(engine::Object* sender);
    void delCallback(engine::Object* sender);
    /// The flow has refused a launch.
    void resumeCallback(engine::Object* sender);

    /// Discards the rover and the drawing.
    void clearCallback(bool withSound);
    void errorCallback();
    /// Whether the drawn outline can be a rover's. One that cannot is discarded, with the error feedback.
    bool setUpRover();

    /// Null until an outline is accepted. It is the editor's sibling, so that it can fly on without it.
    engine::Ref<Rover> rover;

private:
    using Handler = void (CreationManager::*)(engine::Object*);

    void addButtons();
    /// Taps count only while the editor stands still and no other finger is at work.
    engine::MenuCallback whenIdle(Handler handler);
    bool isOpen() const;
    void rename();

    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
    void touchCancelled();

    void discardStroke();
    void finishStroke(engine::Vec2 release);
    void refuseOutline();
    bool surroundsEngine();
    void buildRover();
    void showName();

    UIManager& flow_;
    engine::Ref<DrawingBoard> board_;
    engine::Ref<engine::Menu> items_;
    engine::Ref<engine::MenuItem> back_;
    RoverButtons buttons_;

    bool touching_ = false;
    Stroke stroke_;
    Outlines outlines_;
    std::optional<WheelTool> wheelTool_;  ///< While a finger holds a wheel.
};

}  // namespace marevane
