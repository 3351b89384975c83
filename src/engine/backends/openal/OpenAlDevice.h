#pragma once

#include <memory>
#include <vector>

#include <AL/alc.h>

namespace engine {

/// An open device whose context is current, for every thread, as long as this lives.
class OpenAlDevice {
public:
    /// Null when the system has no usable device, which the library then says in one line.
    static std::shared_ptr<OpenAlDevice> openDefault();
    /// Takes over `device`; `attributes` are pairs of key and value. Null when `device` is null or unusable.
    static std::shared_ptr<OpenAlDevice> create(ALCdevice* device, std::vector<ALCint> attributes = {});

    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;
    ~OpenAlDevice();

    ALCdevice* handle() const { return device_; }

private:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}

    ALCdevice* device_;
    ALCcontext* context_;
};

}  // namespace engine
