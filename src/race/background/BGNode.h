#pragma once

#include "engine/graphics/Sprite.h"

namespace marevane {

class BGTerrain;
class GameManager;
class Meteorites;
class Planets;
class Starfield;

/// The sky behind the race and the menus. Its layers follow the race's camera, the near ones faster.
class BGNode : public engine::Node {
public:
    static engine::Ref<BGNode> create();
    BGNode();
    bool init() override;
    void update(float seconds) override;

    /// Lays the stars and the planets out afresh.
    void setPositions();
    /// How far the view has moved since the last frame. A jump gives (0, 0) and a fresh layout.
    engine::Vec2 getDeltaPos();

private:
    void followZone();
    void flashTo(int zone);
    void showZone(int zone);

    GameManager& race_;
    engine::Weak<BGTerrain> terrain_;
    engine::Weak<engine::Sprite> flash_;
    engine::Weak<engine::Sprite> gradient_;
    engine::Weak<Starfield> stars_;
    engine::Weak<Planets> planets_;
    engine::Weak<Meteorites> meteorites_;
    engine::Vec2 lastCamera_;
    int zone_ = 1;
    bool isReset_ = true;  ///< The look is that of zone 1.
};

}  // namespace marevane
