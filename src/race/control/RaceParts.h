/*
 * Gathers the race controller's helpers and its run counters behind one pointer. Several helpers
 * are given the controller itself and reach one another's results through its methods, while the
 * diamonds, the zone and the `over` flag are shared state that those methods read.
 */
#pragma once

#include "framework/data/Guarded.h"
#include "race/EnumArray.h"
#include "race/NullRaceHost.h"
#include "race/control/BotPool.h"
#include "race/control/Brake.h"
#include "race/control/Camera.h"
#include "race/control/Checkpoints.h"
#include "race/control/ContactRules.h"
#include "race/control/GameManager.h"
#include "race/control/Milestones.h"
#include "race/control/Opponent.h"
#include "race/control/Progress.h"
#include "race/control/RaceEnd.h"
#include "race/control/Tunnel.h"

namespace marevane {

/// Kept out of `GameManager.h`, which every screen includes.
struct GameManager::Parts {
    explicit Parts(GameManager& race)
        : camera(race), milestones(race), contacts(race), botPool(race), opponent(race), end(race) {}

    Camera camera;
    Milestones milestones;
    ContactRules contacts;
    BotPool botPool;
    Opponent opponent;
    RaceEnd end;
    Brake brake;
    Checkpoints checkpoints;
    // `doNoclip` uses the entry without a null check, so each type's tunnel must be in place
    // before it is called.
    PerType<engine::Ref<Tunnel>> tunnels;
    PerType<Progress> progress;
    NullRaceHost noHost;

    Guarded<int> diamonds;
    Guarded<int> zone = 1;
    bool over = false;  ///< From the booking of a race's rewards to the next set-up.
};

}  // namespace marevane
