#pragma once

#include <algorithm>
#include <vector>

#include "screens/common/RoverButtons.h"

namespace marevane {

class Carousel;
class CoinUI;
class Rover;
class UIManager;

constexpr int kMaxRovers = 5;

int savedRoverCount();

/// A page for each rover, and one to add another while there is room.
constexpr int garagePages(int rovers) {
    return std::min(rovers + 1, kMaxRovers);
}

/// The garage. It shows the rovers as they were saved when it was built, and keeps the page in the flow.
class SelectionManager : public engine::Node {
public:
    static constexpr float kRoverScale = 0.5f;
    /// On its page. At `kRoverScale` this centres what was the editor's screen.
    static engine::Vec2 roverSpot();

    static engine::Ref<SelectionManager> create() { return engine::make<SelectionManager>(); }

    SelectionManager();
    bool init() override;
    void update(float seconds) override;

    /// Null on the page that adds a rover, and on that of a damaged record.
    Rover* getSelected() const;

    /// The flow has refused a launch, or the bank has closed.
    void resumeCallback(engine::Object* sender);
    void resetCoins();

    void spCallback(engine::Object* sender);
    void mpCallback(engine::Object* sender);
    void editCallback(engine::Object* sender);
    void delCallback(engine::Object* sender);
    void backCallback(engine::Object* sender);
    void levelCallback(engine::Object* sender);
    void coinCallback(engine::Object* sender);
    void addCallback(engine::Object* sender);
    void arrowLCallback(engine::Object* sender);
    void arrowRCallback(engine::Object* sender);

private:
    using Handler = void (SelectionManager::*)(engine::Object*);

    void addPages();
    void addItems();
    void listenForSwipes();
    /// Taps count only while nothing is moving.
    engine::MenuCallback whenIdle(Handler handler);
    /// Whether the player may still change the page: the flow works on that page's rover afterwards.
    bool isInCharge() const;
    void setLocked(bool locked);
    void enableRoverButtons();
    int arrowOpacity(int direction) const;

    UIManager& flow_;
    std::vector<engine::Ref<Rover>> rovers_;
    engine::Ref<Carousel> carousel_;
    engine::Ref<engine::Menu> items_;
    RoverButtons buttons_;
    engine::Ref<CoinUI> coins_;
    engine::Ref<engine::MenuItem> addButton_;
    engine::Ref<engine::MenuItem> leftArrow_;
    engine::Ref<engine::MenuItem> rightArrow_;
};

}  // namespace marevane
