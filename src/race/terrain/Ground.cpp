/*
 * Grows the track to the right, one segment at a time. addGround chooses a segment; addSegment
 * shifts it to the current end, drops old segments, draws the new one and gives it a node with
 * rock, markers and perhaps diamonds. endX and endY carry the join from one segment to the next.
 * Apart from this, update fades the drawing during no-clip and moves the palette on with the zone.
 */
#include "race/terrain/Ground.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "framework/data/GameSaveData.h"
#include "framework/services/Utils.h"
#include "race/Collision.h"
#include "race/Tuning.h"
#include "race/control/GameManager.h"
#include "race/terrain/ClippingSets.h"
#include "race/terrain/Diamond.h"
#include "race/vehicle/Player.h"

namespace marevane {

using namespace engine;

namespace {

// The values index the layers of a ClippingSet as well as the palette, so both must keep this
// order, back to front.
enum Layer { kFill, kLight, kShadow };

struct ZoneLook {
    std::array<Color, 3> palette;
    int diamondChance;  ///< A roll from 1 to 100 must stay below it.
};

constexpr std::array<ZoneLook, 5> kZones{{
    {{{{236, 150, 59}, {255, 184, 106}, {147, 115, 65}}}, 60},
    {{{{163, 164, 165}, {235, 235, 235}, {88, 113, 119}}}, 45},
    {{{{30, 128, 148}, {157, 211, 208}, {15, 76, 88}}}, 30},
    {{{{237, 88, 102}, {255, 159, 106}, {153, 65, 83}}}, 20},
    {{{{218, 212, 173}, {255, 251, 210}, {177, 161, 105}}}, 10},
}};

constexpr PhysicsMaterial kRock{.density = 0.5f, .restitution = 0.5f, .friction = 1};
constexpr Size kJumpMarkerSize{10, 50};
constexpr Size kNoClipMarkerSize{20, 20};
constexpr float kScreensPerSet = 4;
constexpr float kSeamCover = 5;
constexpr int kTunnelOpacity = 127;
constexpr float kTunnelFadeSeconds = 0.5f;
/// The colours change while the sky's flash hides them.
constexpr float kPaletteDelay = 0.1f;

Ref<PhysicsBody> makeRock(std::span<const Vec2> corners) {
    auto body = PhysicsBody::createStatic();
    // Three corners make one triangle, so the count must be a multiple of three.
    for (std::size_t i = 0; i < corners.size(); i += 3) body->addPolygon(corners.subspan(i, 3), kRock);
    body->setTag(BodyTag::kTerrain);
    body->setAllMasks(CollisionCategory::kTerrain);
    return body;
}

void addMarkers(Node& segment, const std::vector<Vec2>& points, Size size, int tag) {
    for (const Vec2 point : points) {
        const auto body = PhysicsBody::createStatic();
        body->addBox(size);
        body->setTag(tag);
        body->setAllMasks(CollisionCategory::kTrigger);
        const auto marker = segment.add(Node::create(), 100);
        marker->setPosition(point);
        marker->setPhysicsBody(body);
    }
}

}  // namespace

Ref<Ground> Ground::create() {
    return make<Ground>();
}

Ground::Ground() : race_(GameManager::getInstance()) {}

bool Ground::init() {
    setName("GROUND");
    // The drawing lies below the segments' nodes at 10, so the diamonds in them appear in front of
    // the ground.
    drawing_ = add(make<ClippingSets>(kScreensPerSet * visibleSize().width, kZones[0].palette), 2);
    return true;
}

// `a` has two meanings: the index of an easy segment when `first` is set, and otherwise the roll
// for the difficulty.
void Ground::addGround(int a, bool first) {
    const int randomIndex = Utils::getRandInRange(0, SegmentLibrary::kSegmentsPerDifficulty - 1);
    // A tuned difficulty other than 0 overrides both cases. Tuned values count from 1, so
    // difficulty 2 with index 5 gives the medium segment 4, and index 0 leaves the choice to
    // chance.
    if (const int forced = tuning::global("difficulty")) {
        const int number = tuning::global("index");
        addSegment(static_cast<Difficulty>(std::clamp(forced, 1, 3) - 1), number ? number - 1 : randomIndex);
    } else if (first) {
        addSegment(Difficulty::Easy, a);
    } else {
        addSegment(rollDifficulty(a), randomIndex);
    }
}

Difficulty Ground::rollDifficulty(int roll) const {
    // Outside a race the three difficulties take turns by remainder: a roll of 7 gives 1, which is
    // Medium.
    if (race_.state != ScreenState::Racing) return static_cast<Difficulty>(roll % 3);
    if (race_.raceMode == RaceMode::SinglePlayer) return mixForZone(race_.getCheck()).pick(roll);
    // The higher level of the two decides. With levels 1 and 3 the mix is 60 easy and 40 medium,
    // so a roll of 75 gives Medium.
    return mixForLevel(std::max(GameSaveData::getInstance().getLevel(), race_.enemyLevel)).pick(roll);
}

void Ground::addSegment(Difficulty difficulty, int index) {
    const TerrainSegment& segment = library_.get(difficulty, index);
    // A segment without triangles adds nothing and leaves the end of the track where it was.
    if (segment.mesh.triangles.empty()) return;

    const Vec2 start{endX, endY};
    // If the track ends at (1000, 40) and the segment's left end is (0, 15), the offset is (1000,
    // 25), and a right end of (600, 30) becomes the new end (1600, 55).
    const Vec2 offset = start - segment.mesh.leftEnd;
    const std::vector<Vec2> corners = shifted(segment.mesh.triangles, offset);
    endX = segment.mesh.rightEnd.x + offset.x;
    endY = segment.mesh.rightEnd.y + offset.y;
    const float startWidth = 1.5f * visibleSize().width;
    for (const Vec2 corner : corners) {
        // Corners within the first one and a half screens raise startTop to the highest of them.
        if (corner.x < startWidth) startTop = std::max(startTop, corner.y);
    }

    recycle();
    // paint gets the old end as `start` and reads the new one from endX, so it must come after the
    // update above.
    paint(segment, start, offset);

    const auto node = Node::create();
    node->setName(segment.name);
    // The corners already carry the offset, so the node stays at (0, 0).
    node->setPhysicsBody(makeRock(corners));
    addMarkers(*node, shifted(segment.jumpMarkers, offset), kJumpMarkerSize, BodyTag::kJumpMarker);
    addMarkers(*node, shifted(segment.noClipMarkers, offset), kNoClipMarkerSize, BodyTag::kNoClipMarker);
    if (isSinglePlayerRace()) scatterDiamonds(*node, segment, offset);
    addChild(node, 10);
    segments_.push_back({node, endX});
}

void Ground::recycle() {
    // `safeDelete` also waits until the view is well past the segment.
    while (!segments_.empty() && race_.safeDelete(segments_.front().joinX)) {
        segments_.front().node->removeFromParent();
        segments_.pop_front();
    }
}

void Ground::paint(const TerrainSegment& segment, Vec2 start, Vec2 offset) {
    const float depth = 2 * visibleSize().height;
    const float bottom = segment.mesh.bottom + offset.y;
    ClippingSet& set = drawing_->extend(start.x, endX);
    set.drawTriangles(kFill, segment.mesh.triangles, offset);
    // The mesh stops at its bottom, so this block carries the fill two screen heights further
    // down.
    set.drawSolidRect(kFill, {start.x, bottom}, {endX, bottom - depth});
    // A strip 10 wide, centred on the join, covers the seam between this segment and the one
    // before.
    set.drawSolidRect(kFill, start - Vec2{kSeamCover, 0}, start + Vec2{kSeamCover, -depth});
    set.drawTriangles(kLight, segment.light, offset);
    set.drawTriangles(kShadow, segment.shadow, offset);
}

void Ground::scatterDiamonds(Node& parent, const TerrainSegment& segment, Vec2 offset) const {
    for (const Vec2 point : segment.diamonds) {
        // With a chance of 60 the rolls 1 to 59 pass, which is 59 percent.
        if (Utils::getRandInRange(1, 100) < kZones[zone_ - 1].diamondChance) {
            parent.add(Diamond::create(), 8)->setPosition(point + offset);
        }
    }
}

void Ground::resetAll() {
    for (const Placed& segment : segments_) segment.node->removeFromParent();
    segments_.clear();
    endX = endY = startTop = 0;
    zone_ = 1;
    drawing_->clear();
    // This also sets paletteZone_ back to 1, and gives the sets still to be created the first
    // colours.
    showZone(1);
}

void Ground::update() {
    const Player* user = race_.player.get();
    drawing_->fadeTo(kTunnelFadeSeconds, user && user->isInNoClip() ? kTunnelOpacity : kOpaque);

    if (showsFirstZone(race_.state) && paletteZone_ != 1) showZone(1);
    if (!isSinglePlayerRace()) return;
    // The zone can rise but not fall until resetAll.
    zone_ = std::max(zone_, race_.getCheck());
    if (paletteZone_ != zone_) {
        // Setting this before the delay keeps the next frames from scheduling the same change
        // again. The delayed call reads the member when it runs, so after a reset in between it
        // shows zone 1 and not the old zone.
        paletteZone_ = zone_;
        run(after(kPaletteDelay, [this] { showZone(paletteZone_); }));
    }
}

void Ground::showZone(int zone) {
    paletteZone_ = zone;
    // Zones count from 1 and must not exceed the five entries of kZones.
    drawing_->setColors(kZones[zone - 1].palette);
}

void Ground::safeStep() {
    for (const Placed& segment : segments_) {
        // The corners lie far from the node's origin, so a small turn would move them a long way:
        // 0.1 degrees shifts rock at x = 10000 by about 17.
        if (segment.node->getRotation() != 0) segment.node->setRotation(0);
    }
}

bool Ground::isSinglePlayerRace() const {
    return race_.state == ScreenState::Racing && race_.raceMode == RaceMode::SinglePlayer;
}

}  // namespace marevane
