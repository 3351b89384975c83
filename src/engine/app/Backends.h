#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioPlayer;
class Clock;
class HttpClient;
class JavaBridge;
class RandomSource;
class Renderer;

/// What a host gives the engine. A back end left null is replaced by one that needs no device: the
/// system clock, a freshly seeded random source, no display, no sound, no network and no Java classes.
struct Backends {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<RandomSource> random;
    std::shared_ptr<Renderer> renderer;
    std::shared_ptr<AudioPlayer> audio;
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<JavaBridge> java;
    std::string resourceDirectory;
    std::string writableDirectory;
    std::string languageCode = "en";
};

}  // namespace engine
