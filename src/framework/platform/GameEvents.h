#pragma once

/// The game-wide event names. None carries an object.
namespace marevane::GameEvents {

/// A flying coin has reached the coin counter.
constexpr const char* kCoinArrived = "coinArrivedCallback";
/// The coin balance has changed.
constexpr const char* kUpdateCoins = "updateCoinsCallback";
/// A social login made on the leaderboards screen has succeeded.
constexpr const char* kFbLoginFromFacebook = "fbLoginFromFacebook";

// Reserved: nothing posts these.
constexpr const char* kUpdateScore = "updateScoreCallback";
constexpr const char* kUpdateCups = "updateCupsCallback";
constexpr const char* kUpdateBest = "updateBestCallback";
constexpr const char* kAnimationEnd = "animationEndCallback";

}  // namespace marevane::GameEvents
