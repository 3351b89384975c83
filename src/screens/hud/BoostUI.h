#pragma once

#include "engine/ui/Menu.h"
#include "race/EnumArray.h"

namespace marevane {

class CustomSaveData;
class GameManager;
class Player;

/// The four boost buttons. While a boost cools down, a price tag over its button reloads it for coins.
class BoostUI : public engine::Node {
public:
    static engine::Ref<BoostUI> create() { return engine::make<BoostUI>(); }

    BoostUI();
    bool init() override;
    void update(float seconds) override;

    void boost1Callback(engine::Object* /*sender*/) { tap(Active::SPEED); }
    void boost2Callback(engine::Object* /*sender*/) { tap(Active::JUMP); }
    void boost3Callback(engine::Object* /*sender*/) { tap(Active::FLY); }
    void boost4Callback(engine::Object* /*sender*/) { tap(Active::NOCLIP); }

    /// Shows all four as ready.
    void resetBoosts();

private:
    struct Slot {
        engine::Ref<engine::MenuItem> button;
        engine::Ref<engine::MenuItem> priceTag;
        engine::Ref<engine::Node> shade;  ///< Slides down off the button as the cooldown runs.

        void showFired() const;
        void showReady(float fadeSeconds) const;
    };

    void tap(Active boost);
    bool buyReload(Player& player, Active boost);
    void slideShade(const Player& player, Active boost);
    void countDownLockOut(const Player& player, float seconds);

    GameManager& race_;
    CustomSaveData& saveData_;
    PerBoost<Slot> slots_;
    float lockOut_ = 0;  ///< Seconds for which the last firing still locks all four.
};

}  // namespace marevane
