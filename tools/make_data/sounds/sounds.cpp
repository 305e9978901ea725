// Every sample of the game, with its loudness and what it is played on.
#include "sounds/instruments.h"

namespace zv::make_data {

namespace {

// The centres, in hertz, of the two lowest band-passes in grunt, which glides from one vowel's
// pair to the other's.
constexpr vowel uh{620, 1180};
constexpr vowel ah{780, 1250};
constexpr vowel eh{580, 1700};
constexpr vowel oh{500, 860};
constexpr vowel oo{340, 780};

// `peak` is the final level, set by make_sounds after all mixing, so gains inside `audio` only
// balance its layers. It should not exceed 1, the full scale of the 16-bit file. `name` becomes
// the file name and so has to be unique.
struct sample {
    const char* name;
    float peak;
    sound audio;
};

// A run up the pentatonic scale that ends on a chord.
sound fanfare() {
    constexpr float beat = 0.11f;
    sound result;
    float time = 0;
    for (const float pitch : {293.7f, 392.0f, 440.0f, 523.3f, 587.3f}) {
        result.add(plucked(pitch), 0.7f, time);
        time += beat;
    }
    // `time` is already one beat past the last note, so the chord falls at 0.66 s, two beats after
    // the note at 0.44 s. The thud below shares that moment.
    for (const float pitch : {196.0f, 392.0f, 587.3f, 784.0f}) {
        result.add(plucked(pitch), 0.8f, time + beat);
    }
    return result.add(thud(0.7f), 1, time + beat).in_hall(0.1f);
}

// What the fighters' bodies sound like.
std::vector<sample> body_samples() {
    // The grunts grow longer and higher from the first to the last, from 0.16 s at 118 Hz to 0.9 s
    // at 250 Hz. Where a second sound is added, its last argument is the delay in seconds: the
    // footstep is two light thuds 50 ms apart.
    return {
        {"pain1", 0.6f, grunt(0.16f, 118, uh, oo)},
        {"pain2", 0.6f, grunt(0.2f, 128, oh, oo)},
        {"pain3", 0.65f, grunt(0.22f, 140, uh, oh)},
        {"pain4", 0.65f, grunt(0.27f, 152, eh, uh)},
        {"pain5", 0.55f, grunt(0.34f, 168, uh, oh)},
        {"pain6", 0.6f, grunt(0.46f, 192, ah, oo)},
        {"pain7", 0.65f, grunt(0.62f, 218, ah, uh)},
        {"pain8", 0.7f, grunt(0.9f, 250, ah, oh)},
        {"body_hit_head1", 0.55f, head_blow(0.1f)},
        {"body_hit_head2", 0.7f, head_blow(0.5f)},
        {"body_hit_head3", 0.85f, head_blow(1)},
        {"body_hit1", 0.6f, punch(0)},
        {"body_hit2", 0.6f, punch(0.25f)},
        {"body_hit3", 0.7f, punch(0.5f)},
        {"body_hit4", 0.8f, punch(0.75f)},
        {"body_hit5", 0.9f, punch(1)},
        {"body_impact_hard1", 0.8f, thud(0.8f)},
        {"body_impact_hard2", 0.9f, thud(1).add(thud(0.5f), 0.4f, 0.09f)},
        {"body_impact_soft1", 0.8f, thud(0.35f)},
        {"body_impact_soft2", 0.6f, thud(0.5f)},
        {"body_impact_mini1", 0.5f, thud(0.05f)},
        {"body_impact_mini2", 0.65f, thud(0.15f)},
        {"body_break_hard1", 0.9f, crack(11, 1500).add(splash(0.45f), 0.35f, 0.04f)},
        {"body_swoosh_hand", 0.45f, swoosh(0.22f, 1700)},
        {"body_swoosh_feet", 0.5f, swoosh(0.34f, 950)},
        {"body_swoosh", 0.5f, swoosh(0.48f, 620)},
        {"footstep", 0.4f, thud(0).add(thud(0.1f), 0.5f, 0.05f)},
        {"neck_fracture", 0.9f, crack(6, 2100)},
    };
}

// The interface, the referee, blood and weapons.
std::vector<sample> other_samples() {
    // The double clicks differ in direction: select_player steps up from 660 to 990 Hz, joint_hold
    // drops an octave from 1500 to 750 Hz.
    return {
        {"menu_click", 0.2f, wood_click(2300)},
        {"select_player", 0.35f, wood_click(660).add(wood_click(990), 1, 0.06f)},
        {"joint_hold", 0.35f, wood_click(1500).add(wood_click(750), 1, 0.025f)},
        {"button_click", 0.35f, wood_click(1300)},
        {"fight_alert", 0.6f, ringside_bell()},
        {"gameover", 0.75f, gong()},
        {"foul", 0.35f, whistle()},
        {"splash0", 0.7f, splash(0)},
        {"splash1", 0.7f, splash(0.1f)},
        {"splash2", 0.7f, splash(0.2f)},
        {"splash3", 0.75f, splash(0.3f)},
        {"splash4", 0.75f, splash(0.4f)},
        {"splash5", 0.8f, splash(0.55f)},
        {"splash6", 0.8f, splash(0.7f)},
        {"splash7", 0.85f, splash(0.85f)},
        {"splash8", 0.9f, splash(1)},
        {"slowdown", 0.6f, wind_down()},
        {"weapon-hit", 0.8f, punch(0.6f).add(steel(640, 0.05f), 0.9f)},
        {"weapon-clash", 0.7f, steel(1180, 0.18f)},
        {"grading", 0.7f, fanfare()},
    };
}

} // namespace

std::vector<data_file> make_sounds() {
    constexpr float lowest_audible = 25;
    std::vector<data_file> files;
    // Both lists are built in full before the first pass, so all the raw audio is in memory at
    // once.
    for (const auto& samples : {body_samples(), other_samples()}) {
        for (const auto& [name, peak, audio] : samples) {
            // Removes any constant offset and rumble, which would use up range without being
            // heard. It must come before the normalising, because filtering changes the peak.
            const sound centred = audio.filtered(filter::high_pass, steady(lowest_audible));
            files.push_back({std::string("data/sounds/") + name + ".wav", centred.normalized(peak).to_wav()});
        }
    }
    return files;
}

} // namespace zv::make_data
