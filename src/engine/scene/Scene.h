#pragma once

#include "engine/scene/Node.h"

namespace engine {

class PhysicsWorld;

/// The root of what is shown. Its physics world moves only when the game steps it.
class Scene : public Node {
public:
    static Ref<Scene> create();
    Scene();
    ~Scene() override;

    PhysicsWorld& getPhysicsWorld() const { return *physics_; }

private:
    std::unique_ptr<PhysicsWorld> physics_;
};

}  // namespace engine
