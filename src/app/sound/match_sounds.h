#pragma once

#include "app/sound/samples.h"

#include <optional>
#include <span>

// The sounds that follow from what happens in a match.

namespace zv {

// A sound for values above a threshold. A table lists the highest threshold first.
struct threshold_row {
    sample what;
    float threshold;
    bool force;
    float volume;
};

// Plays the first row that the value is above, unless that is `last_row`; returns the row it played.
std::optional<int> play_threshold_sound(int channel, std::optional<int> last_row, float value,
                                        std::span<const threshold_row> table);

// Once per simulated frame: breaks, swooshes, pain, blows, falls and splashes.
void sound_step();

// The sound of any joint that has broken since the last call.
void play_player_sound_cues();

void play_match_end_sound();
void play_fight_alert();

} // namespace zv
