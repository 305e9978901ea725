// Every sample of the game, with its loudness and what it is played on.
#include "sounds/instruments.h"

namespace zv::make_data {
namespace {

constexpr vowel uh{620, 1180};
constexpr vowel ah{780, 1250};
constexpr vowel eh{580, 1700};
constexpr vowel oh{500, 860};
constexpr vowel oo{340, 780};

struct sample {
    const char* name;
    float peak;
    sound audio;
};

// A run up the pentatonic scale that ends on a chord.
sound fanfare() {
    constexpr float beat = 0.11F;
    sound result;
    float time = 0;
    for (const float pitch : {293.7F, 392.0F, 440.0F, 523.3F, 587.3F}) {
        result.add(plucked(pitch), 0.7F, time);
        time += beat;
    }
    for (const float pitch : {196.0F, 392.0F, 587.3F, 784.0F}) {
        result.add(plucked(pitch), 0.8F, time + beat);
    }
    return result.add(thud(0.7F), 1, time + beat).in_hall(0.1F);
}

std::vector<sample> all_samples() {
    return {
        {"pain1", 0.6F, grunt(0.16F, 118, uh, oo)},
        {"pain2", 0.6F, grunt(0.2F, 128, oh, oo)},
        {"pain3", 0.65F, grunt(0.22F, 140, uh, oh)},
        {"pain4", 0.65F, grunt(0.27F, 152, eh, uh)},
        {"pain5", 0.55F, grunt(0.34F, 168, uh, oh)},
        {"pain6", 0.6F, grunt(0.46F, 192, ah, oo)},
        {"pain7", 0.65F, grunt(0.62F, 218, ah, uh)},
        {"pain8", 0.7F, grunt(0.9F, 250, ah, oh)},
        {"body_hit_head1", 0.55F, head_blow(0.1F)},
        {"body_hit_head2", 0.7F, head_blow(0.5F)},
        {"body_hit_head3", 0.85F, head_blow(1)},
        {"body_hit1", 0.6F, punch(0)},
        {"body_hit2", 0.6F, punch(0.25F)},
        {"body_hit3", 0.7F, punch(0.5F)},
        {"body_hit4", 0.8F, punch(0.75F)},
        {"body_hit5", 0.9F, punch(1)},
        {"body_impact_hard1", 0.8F, thud(0.8F)},
        {"body_impact_hard2", 0.9F, thud(1).add(thud(0.5F), 0.4F, 0.09F)},
        {"body_impact_soft1", 0.8F, thud(0.35F)},
        {"body_impact_soft2", 0.6F, thud(0.5F)},
        {"body_impact_mini1", 0.5F, thud(0.05F)},
        {"body_impact_mini2", 0.65F, thud(0.15F)},
        {"body_break_hard1", 0.9F, crack(11, 1500).add(splash(0.45F), 0.35F, 0.04F)},
        {"body_swoosh_hand", 0.45F, swoosh(0.22F, 1700)},
        {"body_swoosh_feet", 0.5F, swoosh(0.34F, 950)},
        {"body_swoosh", 0.5F, swoosh(0.48F, 620)},
        {"footstep", 0.4F, thud(0).add(thud(0.1F), 0.5F, 0.05F)},
        {"menu_click", 0.2F, wood_click(2300)},
        {"select_player", 0.35F, wood_click(660).add(wood_click(990), 1, 0.06F)},
        {"joint_hold", 0.35F, wood_click(1500).add(wood_click(750), 1, 0.025F)},
        {"button_click", 0.35F, wood_click(1300)},
        {"fight_alert", 0.6F, ringside_bell()},
        {"gameover", 0.75F, gong()},
        {"foul", 0.35F, whistle()},
        {"splash0", 0.7F, splash(0)},
        {"splash1", 0.7F, splash(0.1F)},
        {"splash2", 0.7F, splash(0.2F)},
        {"splash3", 0.75F, splash(0.3F)},
        {"splash4", 0.75F, splash(0.4F)},
        {"splash5", 0.8F, splash(0.55F)},
        {"splash6", 0.8F, splash(0.7F)},
        {"splash7", 0.85F, splash(0.85F)},
        {"splash8", 0.9F, splash(1)},
        {"slowdown", 0.6F, wind_down()},
        {"weapon-hit", 0.8F, punch(0.6F).add(steel(640, 0.05F), 0.9F)},
        {"weapon-clash", 0.7F, steel(1180, 0.18F)},
        {"grading", 0.7F, fanfare()},
        {"neck_fracture", 0.9F, crack(6, 2100)},
    };
}

} // namespace

std::vector<data_file> make_sounds() {
    constexpr float lowest_audible = 25;
    std::vector<data_file> files;
    for (const auto& [name, peak, audio] : all_samples()) {
        const sound centred = audio.filtered(filter::high_pass, steady(lowest_audible));
        files.push_back({std::string("data/sounds/") + name + ".wav", centred.normalized(peak).to_wav()});
    }
    return files;
}

} // namespace zv::make_data
