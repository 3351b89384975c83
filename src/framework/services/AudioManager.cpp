#include "framework/services/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Director.h"
#include "framework/data/GameSaveData.h"

namespace marevane {

using namespace engine;

namespace {

constexpr float kFullMusicVolume = 0.3f;
constexpr float kEffectsRestoreDelay = 0.05f;

/// From 1 to 0, fast at first.
float fadingOut(float progress) {
    return 1 - std::pow(progress, 1.0f / 3);
}

/// From 0 to 1, slowly at first.
float fadingIn(float progress) {
    return std::pow(progress, 3.0f);
}

}  // namespace

float AudioManager::Fade::advance(float seconds) {
    remaining = std::max(remaining - seconds, 0.0f);
    running = remaining > 0;
    return duration == 0 ? 1 : (duration - remaining) / duration;
}

AudioManager::AudioManager()
    : player_(Director::getInstance().audio()), saveData_(GameSaveData::getInstance()) {}

bool AudioManager::init() {
    setMusicEnabled(isMusicEnabled());
    setAudioEnabled(isAudioEnabled());
    Director::getInstance().scheduler().scheduleUpdate(this, 0, [this](float seconds) { update(seconds); });
    return true;
}

bool AudioManager::isAudioEnabled() const {
    return saveData_.getSfxStatus();
}

bool AudioManager::isMusicEnabled() const {
    return saveData_.getMusicStatus();
}

void AudioManager::setAudioEnabled(bool on) {
    saveData_.setSfxStatus(on);
    effectsVolume_ = on ? 1 : 0;
    player_.setEffectsVolume(effectsVolume_);
}

void AudioManager::setMusicEnabled(bool on) {
    saveData_.setMusicStatus(on);
    musicVolume_ = on ? kFullMusicVolume : 0;
    player_.setMusicVolume(musicVolume_);
}

SoundId AudioManager::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    return player_.playEffect(file, loop, pitch, pan, gain);
}

void AudioManager::stopEffect(SoundId id) {
    player_.stopEffect(id);
}

void AudioManager::fadeInMusic(float duration, const std::string& file, float delay, float target) {
    musicIn_ = {true, duration, duration};
    inDelay_ = delay;
    inTarget_ = target;
    nextTrack_ = currentTrack_ = file;
}

void AudioManager::fadeOutMusic(float outDuration, const std::string& nextFile, float inDuration,
                                float inDelay, float floor, float inTarget) {
    musicOut_ = {true, outDuration, outDuration};
    floor_ = floor;
    nextTrack_ = nextFile;
    musicIn_ = {false, inDuration, inDuration};
    inDelay_ = inDelay;
    inTarget_ = inTarget;
}

void AudioManager::fadeOutAllEffects(float duration) {
    effectsOut_ = {true, duration, duration};
}

void AudioManager::update(float seconds) {
    if (restoreTimer_ > 0) restoreEffectsVolume(seconds);
    if (musicOut_.running) stepMusicFadeOut(seconds);
    if (musicIn_.running) stepMusicFadeIn(seconds);
    if (effectsOut_.running) stepEffectsFade(seconds);
}

void AudioManager::restoreEffectsVolume(float seconds) {
    restoreTimer_ -= seconds;
    if (restoreTimer_ <= 0) player_.setEffectsVolume(effectsVolume_);
}

void AudioManager::stepMusicFadeOut(float seconds) {
    musicIn_.running = false;
    const float progress = musicOut_.advance(seconds);
    if (!musicOut_.running) endMusicFadeOut();
    player_.setMusicVolume(musicVolume_ * (floor_ + fadingOut(progress) * (1 - floor_)));
}

void AudioManager::endMusicFadeOut() {
    if (!nextTrack_.empty()) {
        musicIn_.running = true;
        if (!player_.isMusicPlaying() || currentTrack_ != nextTrack_) player_.playMusic(nextTrack_, true);
        currentTrack_ = nextTrack_;
    } else if (floor_ <= 0) {
        player_.stopMusic();
    }
}

void AudioManager::stepMusicFadeIn(float seconds) {
    if (inDelay_ > 0) {
        inDelay_ -= seconds;
        return;
    }
    if (musicIn_.remaining == musicIn_.duration) player_.playMusic(nextTrack_, true);
    player_.setMusicVolume(fadingIn(musicIn_.advance(seconds)) * inTarget_ * musicVolume_);
}

void AudioManager::stepEffectsFade(float seconds) {
    const float progress = effectsOut_.advance(seconds);
    if (effectsOut_.running) {
        player_.setEffectsVolume(fadingOut(progress) * effectsVolume_);
    } else {
        player_.stopAllEffects();
        restoreTimer_ = kEffectsRestoreDelay;
    }
}

}  // namespace marevane
