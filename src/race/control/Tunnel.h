#pragma once

#include "engine/graphics/Sprite.h"
#include "race/RaceTypes.h"

namespace marevane {

class Player;

/// The straight floor that carries one participant through the ground during no-clip. The node stands at
/// the tunnel's start and points along it.
class Tunnel : public engine::Node {
public:
    /// From a tunnel's start to its exit, horizontally.
    static float span();

    explicit Tunnel(Type type);
    bool init() override;

    /// Lays the floor from the ground under the rover to the surface one span ahead.
    void dig(const Player& rover);
    /// Closes the tunnel once its rover has left it or is gone (null).
    void cleanUp(Player* rover);
    /// Closes an open tunnel with no animation. A strip that is still shrinking from a closed one goes on.
    void clear();

private:
    void layFloor(engine::Vec2 from, engine::Vec2 to);
    void removeFloor();

    const Type type_;
    engine::Ref<engine::Sprite> image_;
    engine::Ref<engine::Node> floor_;
};

}  // namespace marevane
