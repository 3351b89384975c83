/*
 * Runs the rover editor, turning touches into either a new outline or changes to wheels. Without a
 * rover, a finger draws a stroke, which on release is closed, snapped to corners, tested and made
 * into a rover; with one, a WheelTool takes the touch. The member touching_ admits one finger at a
 * time and also blocks the buttons. UIManager's state decides whether the editor accepts input,
 * and a refused outline leads back to the empty board.
 */
#include "screens/editor/CreationManager.h"

#include <algorithm>

#include "engine/physics/PhysicsBody.h"
#include "framework/platform/NativeUtils.h"
#include "framework/services/Utils.h"
#include "race/Collision.h"
#include "race/rover/Triangulate.h"
#include "screens/common/Layout.h"
#include "screens/common/Sounds.h"
#include "screens/editor/DrawingBoard.h"
#include "screens/flow/UIManager.h"

namespace marevane {

using namespace engine;

Ref<CreationManager> CreationManager::create(Ref<Rover> rover) {
    return make<CreationManager>(std::move(rover));
}

CreationManager::CreationManager(Ref<Rover> edited)
    : rover(std::move(edited)), flow_(UIManager::getInstance()) {}

bool CreationManager::init() {
    addButtons();
    board_ = add(make<DrawingBoard>(), 1);
    if (rover) {
        const int wheels = static_cast<int>(rover->gears.size());
        board_->showWheelsUsed(wheels);
        board_->setPower(WheelTool::powerLeft(wheels));
    }
    showName();
    board_->nameField().setEventCallback([this](TextField::Event) { rename(); });

    TouchListener listener;
    listener.onBegan = [this](const Touch& touch) { return touchBegan(touch); };
    listener.onMoved = [this](const Touch& touch) { touchMoved(touch); };
    listener.onEnded = [this](const Touch& touch) { touchEnded(touch); };
    listener.onCancelled = [this](const Touch&) { touchCancelled(); };
    setTouchListener(std::move(listener));
    return true;
}

void CreationManager::addButtons() {
    using Self = CreationManager;
    items_ = add(Menu::create(), 1);
    back_ = items_->add(at(topLeft(), makeButton("button_back.png", whenIdle(&Self::backCallback))));
    buttons_.addTo(*items_, {.single = whenIdle(&Self::spCallback),
                             .multi = whenIdle(&Self::mpCallback),
                             .edit = nullptr,
                             .trash = whenIdle(&Self::delCallback)});
    // Stays off, as the editor is already open; resumeCallback() leaves this button alone and sets
    // the other four.
    buttons_.edit->setEnabled(false);
    resumeCallback(nullptr);
}

MenuCallback CreationManager::whenIdle(Handler handler) {
    return [this, handler](Object* sender) {
        // A tap in the middle of a transition or a drag is dropped, not queued, so no handler can
        // remove the rover while a finger is working on it.
        if (!flow_.isBusy() && !touching_) (this->*handler)(sender);
    };
}

bool CreationManager::isOpen() const {
    return flow_.state() == ScreenState::NewRover || flow_.state() == ScreenState::EditRover;
}

void CreationManager::backCallback(Object* /*sender*/) {
    // Turns off the whole menu so that a second tap cannot ask for another change of screen. After
    // a refused launch, resumeCallback() turns the buttons back on.
    setAllEnabled(*items_, false);
    flow_.backCallback(nullptr);
}

void CreationManager::spCallback(Object* sender) {
    setAllEnabled(*items_, false);
    flow_.launchSPCallback(sender);
}

void CreationManager::mpCallback(Object* sender) {
    setAllEnabled(*items_, false);
    flow_.launchMPCallback(sender);
}

void CreationManager::delCallback(Object* /*sender*/) {
    playClick();
    setEnabled(false, buttons_.single, buttons_.multi, buttons_.trash);
    clearCallback(true);
}

void CreationManager::resumeCallback(Object* /*sender*/) {
    back_->setEnabled(true);
    setEnabled(rover != nullptr, buttons_.single, buttons_.multi);
    // An existing rover opened for editing cannot be deleted from here; the button works for a new
    // one.
    buttons_.trash->setEnabled(rover && flow_.state() == ScreenState::NewRover);
}

void CreationManager::showName() {
    TextField& field = board_->nameField();
    field.setString(rover ? rover->name : "");
    field.setEditable(rover != nullptr);
}

void CreationManager::rename() {
    if (!rover || !isOpen()) return;
    rover->name = board_->nameField().getString();
    flow_.saveEditedRover();
}

bool CreationManager::touchBegan(const Touch& touch) {
    if (touching_ || !isOpen()) return false;
    if (rover) {
        // The tool lives from a successful grab to the end of the touch, and its presence tells
        // the other handlers that a wheel is held. A grab that finds nothing must reset it, or the
        // next calls would take it for an active drag.
        touching_ = wheelTool_.emplace(*board_, *rover).grab(touch.location);
        if (!touching_) wheelTool_.reset();
    } else if (board_->isDrawable(touch.location)) {
        touching_ = true;
        stroke_.begin(touch.location);
    }
    return touching_;
}

void CreationManager::touchMoved(const Touch& touch) {
    if (wheelTool_) return wheelTool_->move(touch);
    // After a stroke has left the drawable area it is empty while the finger is still down.
    // Further movement is then ignored until a new touch begins.
    if (stroke_.isEmpty()) return;
    if (board_->isDrawable(touch.location)) {
        // Ink is drawn for recorded points only, so the line stops growing once the stroke is
        // full.
        if (stroke_.append(touch.location)) board_->drawInk(touch.previousLocation, touch.location);
    } else {
        discardStroke();
        errorCallback();
    }
}

void CreationManager::touchEnded(const Touch& touch) {
    // The back key may have closed the editor under the finger.
    if (!isOpen()) return touchCancelled();
    touching_ = false;
    if (wheelTool_) {
        wheelTool_->drop(touch.location);
        wheelTool_.reset();
    } else {
        // close() reads the first point, so an empty stroke must not get there.
        if (!stroke_.isEmpty() && board_->isDrawable(touch.location)) finishStroke(touch.location);
        discardStroke();
    }
}

void CreationManager::touchCancelled() {
    touching_ = false;
    if (wheelTool_) wheelTool_->cancel();
    wheelTool_.reset();
    discardStroke();
}

void CreationManager::discardStroke() {
    board_->clearInk();
    stroke_.clear();
}

void CreationManager::finishStroke(Vec2 release) {
    // The rejected stroke is wiped by touchEnded() right after this returns.
    if (!stroke_.close(release, board_->engineBox())) return errorCallback();
    auto outlines = stroke_.snap(visibleSize());
    if (!outlines) return refuseOutline();
    outlines_ = std::move(*outlines);
    if (setUpRover()) buildRover();
}

bool CreationManager::setUpRover() {
    std::vector<Vec2> triangles;
    // The triangles themselves are not kept; what matters is whether the outline can be split into
    // them.
    const bool sound = surroundsEngine() && Triangulate::Process(outlines_.draw, triangles);
    if (!sound) refuseOutline();
    return sound;
}

// Puts the outline into the physics world for a moment and casts rays from the middle of the
// screen to its right, bottom, top and left. Each must hit the outline. One drawn wholly to the
// left of the middle fails at once, as the ray to the right meets nothing.
bool CreationManager::surroundsEngine() {
    const auto body = PhysicsBody::createStatic();
    body->addEdgePolygon(outlines_.draw);
    body->setTag(BodyTag::kEditorOutline);
    const auto outline = add(Node::create());
    outline->setPhysicsBody(body);

    const auto [width, height] = visibleSize();
    const Vec2 middle = visibleCenter();
    const float engineY = board_->engineBox().minY() + board_->engineBox().size.height / 2;
    const Vec2 edges[] = {{width, engineY}, {middle.x, 0}, {middle.x, height}, {0, engineY}};
    std::vector<Vec2> hits;
    const bool surrounds = std::all_of(std::begin(edges), std::end(edges), [&](Vec2 edge) {
        // The points are in the editor's coordinates and the rays in the world's, which differ
        // when the editor is not at the origin.
        Utils::rayCast(convertToWorldSpace(middle), convertToWorldSpace(edge), hits, BodyTag::kEditorOutline);
        return !hits.empty();
    });
    // Taken out whatever the result, so that no invisible static edges stay behind in the world.
    outline->removeFromParent();
    return surrounds;
}

void CreationManager::buildRover() {
    playSound("fx_load_engine.mp3", 0.5f);
    board_->movePowerTo(1);
    rover = Rover::create(outlines_.body, outlines_.draw, Utils::generateRandomName(),
                          NativeUtils::getCountryCode());
    // Placed at the editor's own position, so the outline appears where it was drawn. The editor
    // must have a parent by now.
    getParent()->addChild(at(getPosition(), rover), ScreenLayer::kScreenZOrder);
    showName();
    resumeCallback(nullptr);
    playSound("fx_create_rover.mp3", 0.4f);
}

void CreationManager::refuseOutline() {
    clearCallback(false);
    errorCallback();
}

void CreationManager::errorCallback() {
    if (wheelTool_) return;
    playSound("fx_rover_wrong.wav", 0.5f);
    board_->flashRed();
}

void CreationManager::clearCallback(bool withSound) {
    // The tool was given this rover to work on, so the rover must not go while a wheel is held.
    if (wheelTool_) return;
    if (withSound) playSound("fx_delete_Rover.mp3", 0.4f);
    discardStroke();
    outlines_ = {};
    if (rover) rover->removeFromParent();
    // Cleared after the rover has left its parent and before showName(), which then empties the
    // name field and locks it.
    rover = nullptr;

    board_->showWheelsUsed(0);
    board_->returnSpareWheel();
    board_->movePowerTo(0);
    showName();
}

}  // namespace marevane
