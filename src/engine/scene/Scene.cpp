/*
 * Creates a scene together with the physics world that it alone owns.
 */
#include "engine/scene/Scene.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Ref<Scene> Scene::create() {
    return make<Scene>();
}

Scene::Scene() : physics_(std::make_unique<PhysicsWorld>()) {}

// Defaulted here and not in the header, because `unique_ptr` needs the complete `PhysicsWorld` to
// delete it.
Scene::~Scene() = default;

}  // namespace engine
