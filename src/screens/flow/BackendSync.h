#pragma once

#include "framework/backend/CustomLoginManager.h"

namespace marevane {

/// Tells the backend how the player stands.
inline void sendProgress() {
    CustomLoginManager::getInstance().loginRequest(false);
}

/// Also fetches what the next race needs: bots, an opponent and the top of the day.
inline void syncWithBackend() {
    sendProgress();
    auto& backend = CustomLoginManager::getInstance();
    backend.getAllCustomData();
    backend.getTopTodayData();
}

}  // namespace marevane
