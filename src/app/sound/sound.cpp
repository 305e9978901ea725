/*
 * Plays samples through SDL_mixer and logs the sounds of a match by frame, so that a playback can
 * repeat them. sound_enable takes effect only after open_audio has got a device. play_sound scales
 * a request by the master volume, starts it on its channel and hands it to log_sound when it is
 * marked for that; replay_sounds sends the stored requests back through play_sound. The master
 * volume and the log do not depend on the device.
 */
#include "app/sound/sound.h"

#include "base/checks.h"
#include "base/format.h"
#include "game/recording/snapshots.h"
#include "game/state/world_state.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace zv {

namespace {

constexpr int sample_rate = 22050;
constexpr int stereo = 2;
constexpr int buffer_size = 4096;
constexpr int all_channels = -1;
constexpr int sounds_per_frame = 2;

struct chunk_deleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

// Indexed by the value of `sample`. An entry is null before loading and where its file failed to
// load, and play_sound then plays nothing.
std::array<std::unique_ptr<Mix_Chunk, chunk_deleter>, sample_files.size()> samples;
bool audio_open = false;
bool sound_enabled = false;
int master_volume = MIX_MAX_VOLUME;

std::array<std::array<std::optional<sound_request>, sounds_per_frame>, max_snapshots> sound_log;

void load_samples() {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const char* path = tmp_sprintf("data/sounds/%s", sample_files[i]);
        samples[i].reset(Mix_LoadWAV(path));
        if (!samples[i]) {
            print_error("Mix_LoadWAV: %s %s\n", path, Mix_GetError());
        }
    }
}

} // namespace

void open_audio() {
    audio_open = Mix_OpenAudio(sample_rate, AUDIO_S16LSB, stereo, buffer_size) == 0;
    if (!audio_open) {
        print_error("Unable to open audio: %s\n", Mix_GetError());
        return;
    }
    load_samples();
}

void close_audio() {
    if (audio_open) {
        // The chunks are freed while the mixer is still open; left to the array's own destructor,
        // they would go after it had closed.
        samples = {};
        Mix_CloseAudio();
    }
    audio_open = false;
    sound_enabled = false;
}

void sound_enable() {
    sound_enabled = audio_open;
}

void sound_disable() {
    sound_enabled = false;
}

void set_master_volume(int volume) {
    // The mixer itself holds a volume to its maximum and ignores a negative one.
    master_volume = volume;
    // While sound is off only the stored value changes; play_sound sets its channel's volume from
    // it later.
    if (sound_enabled) {
        Mix_Volume(all_channels, master_volume);
    }
}

int get_master_volume() {
    return sound_enabled ? master_volume : 0;
}

int stored_master_volume() {
    return master_volume;
}

void play_sound(const sound_request& sound) {
    // The master volume is kept as it was set, however large; the mixer plays no louder than its maximum,
    // and a negative volume leaves the channel's own.
    const double wide = static_cast<double>(get_master_volume()) * sound.volume;
    // Clamping comes before the cast, so a huge product never overflows int. A master of 300 at
    // 0.5 gives 150 and is held to 128; a master of 100 at 0.5 gives 50.
    const int volume = static_cast<int>(std::clamp(wide, -1.0, static_cast<double>(MIX_MAX_VOLUME)));
    // This also ends the call while sound is off, before the request can reach the log.
    if (volume == 0) {
        return;
    }
    Mix_Chunk* chunk = samples[static_cast<std::size_t>(sound.what)].get();
    if (chunk && (sound.force || Mix_Playing(sound.channel) == 0)) {
        Mix_Volume(sound.channel, volume);
        Mix_PlayChannel(sound.channel, chunk, 0);
    }
    // Logged even if the channel was busy, since replay_sounds puts the request through the same
    // test again.
    if (sound.logged) {
        log_sound(world.match_frame, sound);
    }
}

void play_selection_sound() {
    play_sound({.channel = channel_cues, .what = sample::select_player});
}

void log_sound(int frame, const sound_request& sound) {
    if (!is_index_of(frame, sound_log)) {
        return;
    }
    for (std::optional<sound_request>& slot : sound_log[frame]) {
        // Takes the first free slot; once both are full, a further sound in that frame is dropped.
        if (!slot) {
            slot = sound;
            // A replayed request passes through play_sound, which would log it a second time if
            // the mark stayed.
            slot->logged = false;
            return;
        }
    }
}

void replay_sounds(int frame) {
    if (!is_index_of(frame, sound_log)) {
        return;
    }
    for (const std::optional<sound_request>& sound : sound_log[frame]) {
        if (sound) {
            play_sound(*sound);
        }
    }
}

void clear_sound_log() {
    sound_log.fill({});
}

void sound_start_fresh() {
    // Only the stored value changes here; the mixer's channels keep their volumes until the next
    // call that sets them.
    master_volume = MIX_MAX_VOLUME;
    clear_sound_log();
}

} // namespace zv
