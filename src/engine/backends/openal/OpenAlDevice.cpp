#include "engine/backends/openal/OpenAlDevice.h"

#include <array>
#include <cstdio>

#include <AL/al.h>
#include <AL/alext.h>
extern "C" {  // The header forgets this for its thread-local error handler.
#include <alsa/asoundlib.h>
}

#include "engine/backends/openal/OpenAlEffects.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// A centred mono sound reaches each speaker at 0.6 of its level; this brings it back to 1.
constexpr float kMasterGain = 1 / 0.6f;

void logAlsaMessage(const char* /*file*/, int /*line*/, const char* function, int /*error*/,
                    const char* format, va_list arguments) {
    std::array<char, BUFSIZ> text{};
    std::vsnprintf(text.data(), text.size(), format, arguments);
    logInfo("ALSA {}: {}", function, text.data());
}

}  // namespace

std::shared_ptr<OpenAlDevice> OpenAlDevice::openDefault() {
    // Left alone, ALSA traces its whole search for a missing sound card on standard error.
    const auto previous = snd_lib_error_set_local(logAlsaMessage);
    auto device = create(alcOpenDevice(nullptr));
    snd_lib_error_set_local(previous);
    return device;
}

std::shared_ptr<OpenAlDevice> OpenAlDevice::create(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    // Head-related filters, which headphones would switch on, only colour the sounds of a flat game.
    // Nothing is sent to an effect either, and every voice is smaller without room for that.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0,
                                         ALC_MONO_SOURCES, OpenAlEffects::kMaxVoices, 0});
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
