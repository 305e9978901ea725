/*
 * Plays sounds through SDL_mixer on the dummy audio driver and then asks the mixer which chunk
 * holds which channel. Chunks are compared by pointer: chunk_of() forces a sample onto
 * channel_alerts and returns what landed there, so asking for an expected chunk itself replaces
 * the sound on that channel. The tests cover forced and refused sounds, volume, replay of a logged
 * frame, threshold tables and the sounds of a broken joint.
 */
#include "app/sound/sound.h"

#include "app/sound/match_sounds.h"
#include "game/fighter/breaks.h"
#include "support/app_fixture.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <limits>

namespace zv::test {
namespace {

// The mixer is paused, so what was started stays on its channel.
class Sound : public app_fixture {
protected:
    Sound() {
        // SDL picks its driver from the environment when audio is opened, so this must come before
        // open_audio().
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        open_audio();
        SDL_PauseAudio(1);
        sound_enable();
    }

    ~Sound() override {
        close_audio();
        SDL_Quit();
    }

    static const Mix_Chunk* playing(int channel) {
        // The mixer can still hand out the last chunk of a channel that has stopped, so only a
        // playing channel is asked for one.
        return Mix_Playing(channel) ? Mix_GetChunk(channel) : nullptr;
    }

    static const Mix_Chunk* chunk_of(sample what) {
        play_sound({.channel = channel_alerts, .what = what, .force = true});
        return playing(channel_alerts);
    }
};

TEST_F(Sound, OnlyAForcedSoundCutsInAndTheVolumeScalesIt) {
    set_master_volume(64);
    play_sound({.channel = 0, .what = sample::pain1, .volume = 0.5f});
    // Half of the master volume 64 is 32; passing -1 reads the channel's volume without changing
    // it.
    EXPECT_EQ(Mix_Volume(0, -1), 32);
    play_sound({.channel = 0, .what = sample::pain2});
    EXPECT_EQ(playing(0), chunk_of(sample::pain1));
    play_sound({.channel = 0, .what = sample::pain3, .force = true});
    EXPECT_EQ(playing(0), chunk_of(sample::pain3));

    set_master_volume(0);
    play_sound({.channel = 1, .what = sample::pain1});
    // With a master volume of 0 the sound is not even started.
    EXPECT_FALSE(playing(1));

    // The volume is kept as it was set; the mixer plays no louder than its maximum, and a channel keeps its
    // own volume for a negative one.
    set_master_volume(200);
    EXPECT_EQ(get_master_volume(), 200);
    play_sound({.channel = 1, .what = sample::pain1});
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME);
    set_master_volume(-5);
    EXPECT_EQ(get_master_volume(), -5);
    play_sound({.channel = 2, .what = sample::pain1});
    EXPECT_TRUE(playing(2));
    EXPECT_EQ(Mix_Volume(2, -1), MIX_MAX_VOLUME);
}

// default.cfg is read before sound is on, so the mixer's channels keep their volumes until a sound plays.
TEST_F(Sound, AHugeMasterVolumePlaysAtTheMixersMaximum) {
    set_master_volume(64);
    play_sound({.channel = 3, .what = sample::pain1, .volume = 0.5f});
    sound_disable();
    set_master_volume(std::numeric_limits<int>::max());
    sound_enable();
    // Channel 3 still has 32 from the first sound, so this play must raise it itself.
    play_sound({.channel = 3, .what = sample::pain2, .force = true});
    EXPECT_EQ(playing(3), chunk_of(sample::pain2));
    EXPECT_EQ(Mix_Volume(3, -1), MIX_MAX_VOLUME);
    EXPECT_EQ(get_master_volume(), std::numeric_limits<int>::max());
}

TEST_F(Sound, AFramePlaysBackItsFirstTwoSounds) {
    for (int channel = 0; channel < 3; ++channel) {
        play_sound({.channel = channel, .what = sample::pain1, .logged = true});
    }
    // Without the halt the original sounds would still be playing and the replay would prove
    // nothing.
    Mix_HaltChannel(-1);
    replay_sounds(world.match_frame);
    EXPECT_TRUE(playing(0) && playing(1));
    EXPECT_FALSE(playing(2));
}

TEST_F(Sound, AValueMustPassAThresholdAndNotRepeatTheLastRow) {
    // Rows are tried from the top and a value must exceed the threshold: 20 fails the first row
    // and takes row 1, 21 takes row 0. If the row found is the last one played, the search ends
    // there and does not fall through to a lower row.
    const threshold_row table[] = {{sample::pain2, 20, true, 1}, {sample::pain1, 10, true, 1}};
    EXPECT_EQ(play_threshold_sound(0, {}, 20, table), 1);
    EXPECT_EQ(play_threshold_sound(0, 1, 21, table), 0);
    EXPECT_EQ(play_threshold_sound(0, 0, 21, table), std::nullopt);
    EXPECT_EQ(play_threshold_sound(0, {}, 10, table), std::nullopt);
}

TEST_F(Sound, ABrokenNeckCracksAndHurts) {
    joint_break(players[1], joint_neck, break_kind::fractured);
    world.match_frame = 60;
    sound_step();
    EXPECT_EQ(playing(channel_cues), chunk_of(sample::neck_fracture));
    EXPECT_EQ(playing(channel_voices + 1), chunk_of(sample::pain5));
    EXPECT_EQ(playing(channel_hits + 1), chunk_of(sample::body_hit5));
    // Voices have a channel for each player, so breaking the joint of player 1 leaves that of
    // player 0 silent.
    EXPECT_FALSE(playing(channel_voices));
}

} // namespace
} // namespace zv::test
