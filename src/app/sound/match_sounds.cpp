/*
 * Chooses match sounds from how far each fighter's totals and the spilled blood have risen since
 * they were last read. sound_step skips previews, clears memory at the start of a match, plays
 * break cues, then each fighter's swoosh, pain, hit or impact, then at most one head sound, then
 * the splash. Apart from breaks and swooshes, these measure a rise with last_reading and let
 * play_threshold_sound pick a table row. Tables must run from the highest threshold down, because
 * the first row exceeded wins.
 */
#include "app/sound/match_sounds.h"

#include "app/sound/sound.h"
#include "game/physics/blood.h"
#include "game/physics/bodies.h"
#include "game/state/world_state.h"

#include <utility>

namespace zv {

namespace {

// Held against the rise in blood between two splash windows; a rise of 1500 picks splash5.
constexpr threshold_row splash_table[] = {
    {sample::splash8, 2500, false, 0.5f}, {sample::splash7, 2000, false, 0.5f},
    {sample::splash6, 1600, false, 0.4f}, {sample::splash5, 1300, false, 0.3f},
    {sample::splash4, 1000, false, 0.2f}, {sample::splash3, 900, false, 0.2f},
    {sample::splash2, 800, false, 0.2f},  {sample::splash1, 700, false, 0.2f},
    {sample::splash0, 600, false, 0.1f},
};

constexpr threshold_row body_hit_table[] = {
    {sample::body_hit5, 8000, true, 1},    {sample::body_hit4, 4000, true, 1},
    {sample::body_hit3, 2000, false, 1},   {sample::body_hit2, 1000, false, 1},
    {sample::body_hit1, 500, false, 0.5f},
};

constexpr threshold_row pain_table[] = {
    {sample::pain8, 100000, false, 1},  {sample::pain7, 80000, false, 1},
    {sample::pain6, 50000, false, 1},   {sample::pain5, 10000, false, 1},
    {sample::pain4, 3200, false, 0.5f}, {sample::pain3, 2500, false, 0.3f},
    {sample::pain2, 1200, false, 0.3f}, {sample::pain1, 800, false, 0.3f},
};

// Held against half the rise in ground impact, so a rise of 30 gives 15 and picks
// body_impact_soft2.
constexpr threshold_row impact_table[] = {
    {sample::body_impact_hard2, 50, true, 1},    {sample::body_impact_hard1, 20, false, 1},
    {sample::body_impact_soft2, 10, false, 1},   {sample::body_impact_soft1, 5, false, 0.2f},
    {sample::body_impact_mini2, 3, false, 0.2f}, {sample::body_impact_mini1, 2, false, 0.2f},
};

constexpr threshold_row head_hit_table[] = {
    {sample::body_hit_head3, 100, true, 1},
    {sample::body_hit_head2, 30, true, 1},
    {sample::body_hit_head1, 5, false, 1},
};

constexpr threshold_row weapon_table[] = {{sample::weapon_clash, 10, true, 1}};

// A limb swooshes when it speeds up by more than this between two windows. A later row wins.
struct swoosh_row {
    int body;
    double threshold;
    sample what;
};

constexpr swoosh_row swoosh_table[] = {
    {body_l_foot, 1000, sample::body_swoosh_feet},
    {body_r_foot, 1000, sample::body_swoosh_feet},
    {body_l_hand, 1500, sample::body_swoosh_hand},
    {body_r_hand, 1500, sample::body_swoosh_hand},
};

// Each trigger listens every so many frames.
constexpr int swoosh_period = 10;
constexpr int pain_period = 20;
constexpr int hit_period = 3;
constexpr int impact_period = 2;
constexpr int splash_period = 4;

// A window's summed speeds, times this, give the limb's speed-up per second (about 1 / 0.06 s).
constexpr double swoosh_window_rate = 16.666666521794266;
constexpr int breaks_of_a_massacre = 10;
constexpr float first_splash_amount = 10;
constexpr float first_splash_bonus = 100;

// A running sum as a trigger last saw it.
struct last_reading {
    float value = 0;

    // With 100 stored, 130 gives 30 and is stored in turn. A fall gives a negative number, which
    // passes no threshold in these tables.
    float rise_to(float now) { return now - std::exchange(value, now); }
};

struct fighter_memory {
    int breaks = 0;
    std::array<double, std::size(swoosh_table)> limb_speeds{};
    std::array<double, std::size(swoosh_table)> previous_limb_speeds{};
    // pain and hits both follow injury, yet need separate readings because they are read at
    // different frames.
    last_reading pain, hits, ground, head, weapon;
};

struct trigger_memory {
    std::array<fighter_memory, max_fighters> fighters;
    // The rows are shared by all fighters: the pain sample one fighter has just played is not
    // played next for another.
    std::optional<int> pain_row;
    // Starting at row 0 keeps body_impact_hard2 silent until another impact row has played.
    std::optional<int> impact_row = 0;
    std::optional<int> splash_row;
    last_reading splash;
};

trigger_memory memory;

bool every(int period) {
    return world.match_frame % period == 0;
}

void play_without_repeating(int channel, std::optional<int>& last_row, float value,
                            std::span<const threshold_row> table) {
    // A quiet window keeps last_row, so the same row stays silent until a different one has
    // played.
    if (const auto row = play_threshold_sound(channel, last_row, value, table)) {
        last_row = row;
    }
}

bool play_swoosh(const player& who, fighter_memory& heard) {
    std::optional<sample> swoosh;
    for (std::size_t limb = 0; const swoosh_row& row : swoosh_table) {
        double& sum = heard.limb_speeds[limb];
        double& previous = heard.previous_limb_speeds[limb++];
        // Added up in each frame and compared every tenth. Sums of 420 and then 500 give 80 *
        // 16.67, about 1333: enough for a foot's 1000, too little for a hand's 1500.
        sum += vec_length(body_linear_vel(who.bodies[row.body]));
        if (every(swoosh_period)) {
            if ((sum - previous) * swoosh_window_rate > row.threshold) {
                swoosh = row.what;
            }
            previous = std::exchange(sum, 0);
        }
    }
    if (swoosh) {
        play_sound({.channel = channel_voices + who.slot, .what = *swoosh, .force = true, .logged = true});
    }
    return swoosh.has_value();
}

void play_hit_or_impact(player& who, fighter_memory& heard) {
    const bool hit =
        play_threshold_sound(channel_hits + who.slot, {}, heard.hits.rise_to(who.injury), body_hit_table)
            .has_value();
    // The caller comes here on multiples of 3, so the even frames among them are 6, 12, 18. After
    // a hit the ground impact is not read and stays for a later turn.
    if (!hit && every(impact_period)) {
        const float fall = heard.ground.rise_to(std::exchange(who.ground_impact, 0.0f)) / impact_period;
        play_without_repeating(channel_hits, memory.impact_row, fall, impact_table);
    }
}

void play_fighter_sounds(player& who) {
    fighter_memory& heard = memory.fighters[who.slot];
    // play_swoosh goes first because it must add speeds in every frame. When it plays, pain is not
    // read, and its next reading covers the longer time.
    if (!play_swoosh(who, heard) && every(pain_period)) {
        play_without_repeating(channel_voices + who.slot, memory.pain_row, heard.pain.rise_to(who.injury),
                               pain_table);
    }
    if (every(hit_period)) {
        play_hit_or_impact(who, heard);
    }
}

bool play_head_hit(const player& who) {
    fighter_memory& heard = memory.fighters[who.slot];
    // Both readings are taken before the test, so a weapon sound does not leave the blow to be
    // counted later.
    const float clash = heard.weapon.rise_to(who.weapon_impact);
    const float blow = heard.head.rise_to(who.head_impact);
    return play_threshold_sound(channel_head, {}, clash, weapon_table) ||
           play_threshold_sound(channel_head, {}, blow, head_hit_table);
}

void play_splash() {
    const auto amount = static_cast<float>(std::exchange(blood_spilled, 0));
    // With 0 in the last window, 550 counts as 650 and can play splash0; without the bonus it
    // would stay below 600.
    const bool first = memory.splash.value == 0 && amount > first_splash_amount;
    const float rise = memory.splash.rise_to(amount) + (first ? first_splash_bonus : 0);
    play_without_repeating(channel_cues, memory.splash_row, rise, splash_table);
}

} // namespace

std::optional<int> play_threshold_sound(int channel, std::optional<int> last_row, float value,
                                        std::span<const threshold_row> table) {
    for (int index = 0; const threshold_row& row : table) {
        if (value > row.threshold) {
            // Lower rows are not tried when the fitting one was played last. An empty last_row
            // equals no index, so repeats are allowed.
            if (index == last_row) {
                break;
            }
            play_sound({channel, row.what, row.force, row.volume, /*logged=*/true});
            return index;
        }
        ++index;
    }
    return std::nullopt;
}

void sound_step() {
    if (is_previewing()) {
        return;
    }
    if (world.match_frame <= 1) {
        // Otherwise the first readings would be measured against the totals of the last match.
        memory = {};
        blood_spilled = 0;
    }
    play_player_sound_cues();
    for (player& who : fighters()) {
        play_fighter_sounds(who);
    }
    // The heads share a channel, on which the last fighter goes first.
    for (int slot = world.num_players - 1; every(hit_period) && slot >= 0; --slot) {
        // Heads not reached keep their old readings, so their rise is still there at the next
        // turn.
        if (play_head_hit(players[slot])) {
            break;
        }
    }
    if (every(splash_period)) {
        play_splash();
    }
}

void play_player_sound_cues() {
    for (const player& who : fighters()) {
        // However many breaks are new, one sound plays: 3 give a crack, 12 the slowdown sample.
        const int new_breaks =
            who.break_count - std::exchange(memory.fighters[who.slot].breaks, who.break_count);
        if (new_breaks > 0) {
            const sample crack =
                who.last_break_event == break_event::neck ? sample::neck_fracture : sample::body_break_hard1;
            const sample cue = new_breaks > breaks_of_a_massacre ? sample::slowdown : crack;
            play_sound({.channel = channel_cues, .what = cue, .force = true, .logged = true});
        }
    }
}

void play_match_end_sound() {
    const bool graded = world.server_word != 0;
    play_sound({.channel = channel_alerts,
                .what = graded ? sample::grading : sample::gameover,
                .force = true,
                .logged = !graded});
}

void play_fight_alert() {
    play_sound({.channel = channel_alerts, .what = sample::fight_alert, .force = true});
}

} // namespace zv
