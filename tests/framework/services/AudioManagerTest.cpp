/*
 * Follows music and effects through the audio manager into a recording player, which shows the
 * track, the loops and the volumes set. Fades advance with the game's steps, so the tests move
 * time by hand and read the volume part way. The switches are kept in the save data, which the
 * manager shares with the fixture.
 */
#include "framework/data/SaveFixture.h"
#include "framework/services/AudioManager.h"
#include "framework/services/LoopedSound.h"

namespace marevane::test {
namespace {

class Audio : public SaveFixture {
protected:
    AudioManager& audio = AudioManager::getInstance();
    RecordingAudioPlayer& player = *game.audio;
};

TEST_F(Audio, FollowsAndStoresTheSwitches) {
    // Full music volume reaches the player as 0.3, the factor in the expectations below.
    EXPECT_EQ(player.musicVolume, 0.3f);
    audio.toggleMusic();
    audio.toggleAudio();
    EXPECT_FALSE(data().getMusicStatus() || data().getSfxStatus());
    // Switched off, an effect still starts and gets an id; it is silenced by the effects volume of
    // 0.
    EXPECT_NE(audio.playEffect("click", 0.5f), 0u);
    EXPECT_EQ(player.effectsVolume, 0);

    audio.fadeInMusic(0, "track", 0, 1);
    game.step();
    EXPECT_EQ(player.music, "track");
    EXPECT_EQ(player.musicVolume, 0);
}

TEST_F(Audio, FadesMusicInAfterItsDelayAndOutToSilence) {
    audio.fadeInMusic(10, "track", 2, 1);
    game.step(2);
    EXPECT_EQ(player.music, "");
    // Half of the ten seconds gives 0.5 cubed, or 0.125 of full volume.
    game.step(5);
    EXPECT_EQ(player.music, "track");
    EXPECT_FLOAT_EQ(player.musicVolume, 0.3f * 0.125f);

    audio.fadeOutMusic(5, "", 1, 0, 0, 1);
    game.step(2.5f);
    // Half way out, 0.206 remains, above the 0.125 reached before: the fade-out does not start
    // from the current volume.
    EXPECT_NEAR(player.musicVolume, 0.3 * 0.206, 0.001);
    game.step(2.5f);
    EXPECT_EQ(player.music, "");
}

TEST_F(Audio, FadesOutToAFloorOrIntoTheNextTrack) {
    audio.fadeInMusic(0, "first", 0, 1);
    game.step();
    audio.fadeOutMusic(2, "", 1, 0, 0.25f, 1);
    game.run(3);
    EXPECT_EQ(player.music, "first");
    EXPECT_FLOAT_EQ(player.musicVolume, 0.3f * 0.25f);

    audio.fadeOutMusic(2, "", 1, 0, 0, 1);
    // The new track waits for the fade-out: at 1.9 seconds the first still plays, and at 3.1 the
    // second has finished its one-second rise to 0.5.
    audio.fadeInMusic(1, "second", 0, 0.5f);
    game.run(1.9f);
    EXPECT_EQ(player.music, "first");
    game.run(1.2f);
    EXPECT_EQ(player.music, "second");
    EXPECT_FLOAT_EQ(player.musicVolume, 0.3f * 0.5f);
}

TEST_F(Audio, FadesAllEffectsOutAndRestoresTheirVolume) {
    audio.playEffect("engine", true, 1, 0, 1);
    audio.fadeOutAllEffects(1);
    game.step(0.5f);
    EXPECT_EQ(player.loops.size(), 1u);
    game.step(0.5f);
    EXPECT_TRUE(player.loops.empty());
    // The loops have ended, but the volume is restored between 0.04 and 0.06 seconds later.
    game.step(0.04f);
    EXPECT_NEAR(player.effectsVolume, 0.206, 0.001);
    game.step(0.02f);
    EXPECT_EQ(player.effectsVolume, 1);
}

TEST_F(Audio, EndsALoopWithItsOwner) {
    {
        LoopedSound sound;
        sound.play("first", 1);
        // A second play replaces the first loop rather than adding one.
        sound.play("second", 1);
        EXPECT_THAT(player.loops, testing::ElementsAre(testing::Pair(testing::_, "second")));
    }
    EXPECT_TRUE(player.loops.empty());
}

}  // namespace
}  // namespace marevane::test
