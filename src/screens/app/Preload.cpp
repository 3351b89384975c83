/*
 * Loads the flag frames, the sound effects and the in-game music in one blocking pass while the
 * main layer starts.
 */
#include "screens/app/Preload.h"

#include "engine/app/Director.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace marevane {

using namespace engine;

namespace {

// The names must match those passed when a sound is played, extension included: the jump boost
// asks for "fx_jump.mp3". An effect missing from this list is not loaded ahead of its first use.
constexpr const char* kEffects[] = {
    "fx_diamond_buy.mp3",  "fx_diamond_loop.wav", "fx_meteorite.mp3",      "fx_personal_best.mp3",
    "fx_best_day.mp3",     "fx_spawn.mp3",        "fx_load_engine.mp3",    "fx_buy_boost.mp3",
    "fx_create_rover.mp3", "fx_delete_Rover.mp3", "fx_win_multi.mp3",      "fx_loose_multi.mp3",
    "fx_no_diamond.wav",   "fx_game_start.mp3",   "fx_rover_wrong.wav",    "fx_gui_in.wav",
    "fx_click_1.wav",      "fx_click_2.wav",      "fx_point_loop_end.wav", "fx_point_loop.wav",
    "fx_beep_last.wav",    "fx_check.mp3",        "fx_diamond.wav",        "fx_game_over.mp3",
    "fx_impact.wav",       "fx_wheel_in.wav",     "fx_wheel_out.wav",      "fx_whoosh.wav",
    "fx_jet_start.wav",    "fx_jump.mp3",         "fx_no_clip.mp3",        "fx_no_clip_end.mp3",
    "fx_beep.wav",         "fx_jet_end.wav",      "fx_jet_loop.wav",
};

}  // namespace

void preloadResources() {
    SpriteFrameCache::getInstance().addSpriteFramesWithFile("flags.plist", "flags.png");

    AudioPlayer& audio = Director::getInstance().audio();
    for (const char* effect : kEffects) audio.preloadEffect(effect);
    audio.preloadMusic("mx_in_game.mp3");
    // Leaves the music silent after loading, so that it plays only once something starts it.
    audio.stopMusic();
}

}  // namespace marevane
