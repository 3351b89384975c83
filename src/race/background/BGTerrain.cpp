/*
 * Grows a strip of skyline to the right out of randomly chosen meshes and moves it at a fraction
 * of the view's speed. scroll() shifts the node and, once the strip's right end has come in to the
 * screen's right edge, has loadGround() append one more mesh. update() calls scroll() with a zero
 * delta, so the strip is refilled even when no movement is reported. width_ is the strip's length
 * in the node's own coordinates.
 */
#include "race/background/BGTerrain.h"

#include <algorithm>

#include "engine/app/Director.h"
#include "framework/services/Utils.h"
#include "race/control/GameManager.h"
#include "race/terrain/ClippingSets.h"

namespace marevane {

using namespace engine;

namespace {

constexpr Vec2 kParallax{0.25f, 0.025f};
constexpr float kScreensPerSet = 2;
constexpr float kSeamCover = 5;

std::array<Color, 1> paletteOf(int zone) {
    constexpr std::array<Color, 5> kColors{
        {{11, 57, 65}, {63, 43, 49}, {97, 49, 20}, {197, 170, 104}, {206, 161, 83}}};
    // Zones count from 1, so zone 5 takes the last colour, while 0 or 6 falls outside the table
    // and gets black.
    return {zone >= 1 && zone <= std::ssize(kColors) ? kColors[zone - 1] : kBlack};
}

}  // namespace

Ref<BGTerrain> BGTerrain::create() {
    return make<BGTerrain>();
}

BGTerrain::BGTerrain() : race_(GameManager::getInstance()) {}

bool BGTerrain::init() {
    drawing_ = add(make<ClippingSets>(kScreensPerSet * visibleSize().width, paletteOf(1)), 1);
    scheduleUpdate();
    return true;
}

void BGTerrain::update(float /*seconds*/) {
    if (!followsCamera()) setPositionY(race_.host().screenLayerY() + 0.5f * visibleCenter().y);
    scroll({});
}

void BGTerrain::scroll(Vec2 delta) {
    setPositionX(getPositionX() - kParallax.x * delta.x);
    if (followsCamera()) {
        const float middleY = visibleCenter().y;
        setPositionY(std::clamp(getPositionY() - kParallax.y * delta.y, -0.25f * middleY, 0.5f * middleY));
    }
    // After the move, or the screen's right edge would be bare for a frame.
    if (width_ + getPositionX() <= visibleSize().width) loadGround(Utils::getRandInRange(0, kMeshCount - 1));
}

void BGTerrain::loadGround(int index) {
    auto& cached = meshes_.at(index);
    if (!cached) cached = readMesh(numberedFile("back_0", index + 1));
    const Mesh& mesh = *cached;
    // An empty mesh adds no width, so the next frame finds the same gap and draws another index.
    if (mesh.triangles.empty()) return;

    const float screenHeight = visibleSize().height;
    const Vec2 start{width_, std::max(mesh.leftEnd.y, 0.0f)};
    width_ += mesh.rightEnd.x - mesh.leftEnd.x;
    ClippingSet& set = drawing_->extend(start.x, width_);
    // Brings the mesh's left end to the strip's end: with leftEnd.x 20 and start.x 500 the shift
    // is 480.
    set.drawTriangles(0, mesh.triangles, {start.x - mesh.leftEnd.x, 0});
    set.drawSolidRect(0, {start.x, kSeamCover}, {width_, -2 * screenHeight});
    set.drawSolidRect(0, start - Vec2{kSeamCover, 0}, start + Vec2{kSeamCover, -screenHeight});
}

void BGTerrain::setCheck(int zone) {
    drawing_->setColors(paletteOf(zone));
}

bool BGTerrain::followsCamera() const {
    return race_.state == ScreenState::Racing && race_.host().screenLayerY() == 0;
}

}  // namespace marevane
