#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioPlayer.h"

namespace engine {

class OpenAlDevice;

/// Runs on the player's own thread. Null means that there is no device.
using AudioDeviceOpener = std::function<std::shared_ptr<OpenAlDevice>()>;

/// Plays the resources beside the executable on the system's default device, or silently without one.
/// No call waits: opening the device and decoding happen on a thread of the player's. One at a time.
std::shared_ptr<AudioPlayer> createOpenAlPlayer();
std::shared_ptr<AudioPlayer> createOpenAlPlayer(const std::string& resourceDirectory,
                                                AudioDeviceOpener openDevice);

}  // namespace engine
