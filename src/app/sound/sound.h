#pragma once

#include "app/sound/samples.h"

namespace zv {

// Opens the audio device and loads the samples. Without a device the game runs silently.
void open_audio();
void close_audio();

// Sound is off until it is enabled, and cannot be enabled without a device.
void sound_enable();
void sound_disable();

// The master volume, kept as set; sounds play at most at the mixer's 128. get_master_volume gives 0 while
// sound is off.
void set_master_volume(int volume);
int get_master_volume();
int stored_master_volume();

// The mixer channels, by what plays on them. Hits and voices have one channel per player.
inline constexpr int channel_hits = 0;
inline constexpr int channel_voices = 2;
inline constexpr int channel_head = 4;
inline constexpr int channel_cues = 6;
inline constexpr int channel_alerts = 7;

struct sound_request {
    int channel;
    sample what;
    // Cuts off what the channel is playing; otherwise a busy channel drops the sound.
    bool force = false;
    float volume = 1.0f;
    // Kept for the playback of the current match frame.
    bool logged = false;
};

void play_sound(const sound_request& sound);

// The click for a player who was selected, or whose turn has reached the server.
void play_selection_sound();

// The sounds of a match by frame, two at most in each, so that its playback sounds the same.
void log_sound(int frame, const sound_request& sound);
void replay_sounds(int frame);
void clear_sound_log();

// The volume and the log as the program starts: full, and empty.
void sound_start_fresh();

} // namespace zv
