#include "engine/backends/openal/OpenAlDevice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/backends/openal/OpenAlEffects.h"

namespace engine {
namespace {

/// A centred mono sound reaches each speaker at 0.6 of its level; this brings it back to 1.
constexpr float kMasterGain = 1 / 0.6f;

}  // namespace

std::shared_ptr<OpenAlDevice> OpenAlDevice::create(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    // Head-related filters, which headphones would switch on, only colour the sounds of a flat game.
    attributes.insert(attributes.end(),
                      {ALC_HRTF_SOFT, ALC_FALSE, ALC_MONO_SOURCES, OpenAlEffects::kMaxVoices, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    alListenerf(AL_GAIN, kMasterGain);
    return std::shared_ptr<OpenAlDevice>(new OpenAlDevice(device, context));
}

OpenAlDevice::~OpenAlDevice() {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

}  // namespace engine
