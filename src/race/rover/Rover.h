#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/data/RoverRecord.h"
#include "race/RaceTypes.h"
#include "race/rover/Gear.h"

namespace marevane {

/// A drawn vehicle. Its points are those of the editor's screen; a race copy's lie about its origin.
class Rover : public engine::Node {
public:
    /// A race copy's size against the editor's.
    static constexpr float kRaceScale = 0.1375f;

    /// Points beyond what a record may hold are dropped.
    using Outline = std::span<const engine::Vec2>;

    static engine::Ref<Rover> create(Outline body, Outline draw, std::string name, std::string country);
    /// With the record's wheels and best distance.
    static engine::Ref<Rover> create(const RoverRecord& record, std::string country);
    /// A race copy: shrunk about the screen's centre, without name, country or best distance. Its wheels
    /// are not its children, since they move on their own.
    static engine::Ref<Rover> create(const Rover& source, Type type);

    Rover(Outline body, Outline draw, std::string name, std::string country);
    Rover(const Rover& source, Type type);
    bool init() override;

    RoverRecord toRecord() const;

    void addGear(engine::Vec2 position, float size);
    void removeGear(int index);

    // The draw outline's bounding box; its extent and middle are set on a race copy only.
    float width = 0;
    float height = 0;
    float centerX = 0;
    float centerY = 0;
    float maxX = -1000;
    float maxY = -1000;
    float minX = 1000;
    float minY = 1000;

    const Type type = Type::PLAYER;
    std::vector<engine::Vec2> positionsBody;  ///< The physics shape.
    std::vector<engine::Vec2> positionsDraw;  ///< The look.
    std::vector<engine::Vec2> bodyTriangles;
    std::vector<engine::Vec2> drawTriangles;
    std::vector<engine::Ref<Gear>> gears;
    std::string name;
    std::string country;  ///< Upper case.
    int maxDist = 0;      ///< Metres.

private:
    void measure();
    void paint(float outlineRadius, int zOrder);

    const bool isRaceCopy_ = false;
};

/// Whether a record from another player may be built: valid, and simple enough to triangulate at once.
bool isSafeToBuild(const RoverRecord& record);

}  // namespace marevane
