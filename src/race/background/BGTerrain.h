#pragma once

#include <array>
#include <optional>

#include "engine/scene/Node.h"
#include "race/terrain/Mesh.h"

namespace marevane {

class ClippingSets;
class GameManager;

/// The distant skyline, which grows to the right as it scrolls.
class BGTerrain : public engine::Node {
public:
    static constexpr int kMeshCount = 10;

    static engine::Ref<BGTerrain> create();
    BGTerrain();
    bool init() override;
    void update(float seconds) override;

    /// Appends the mesh of that index.
    void loadGround(int index);
    /// Takes the zone's colour.
    void setCheck(int zone);
    /// Follows the view's movement.
    void scroll(engine::Vec2 delta);

    const ClippingSets& drawing() const { return *drawing_; }

private:
    bool followsCamera() const;

    const GameManager& race_;
    std::array<std::optional<Mesh>, kMeshCount> meshes_;  ///< Each is read when it is first drawn.
    engine::Ref<ClippingSets> drawing_;
    float width_ = 0;
};

}  // namespace marevane
