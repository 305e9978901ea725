#include "sounds/instruments.h"

#include <cmath>

namespace zv::make_data {
namespace {

using std::lerp;

// Chance that differs with a parameter, so that no two samples share their noise.
dice dice_for(float parameter) {
    return dice(static_cast<unsigned>(parameter * 1000));
}

// A short burst of noise around a frequency.
sound burst(float frequency, float resonance, float decay, dice& chance) {
    return noise(8 * decay, chance)
        .shaped(struck(decay))
        .filtered(filter::band_pass, steady(frequency), resonance)
        .normalized();
}

// The drum-like body of a blow: a tone whose pitch drops as the flesh gives.
sound boom(float pitch, float decay) {
    return tone(8 * decay, glide(2.4F * pitch, pitch, 1.2F * decay)).shaped(struck(decay));
}

// A bubble's pitch rises as it nears the surface.
sound bubble(float pitch) {
    const float decay = 9 / pitch;
    return tone(6 * decay, glide(pitch, 2 * pitch, 6 * decay)).shaped(struck(decay));
}

// The puffs of air from strained vocal folds: no two are equally long or loud.
sound vocal_folds(float seconds, const curve& pitch, dice& chance) {
    constexpr float open_share = 0.6F;
    float phase = 0;
    float haste = 1;
    float force = 1;
    return {seconds, [&](float time) {
                phase += haste * pitch(time) / sample_rate;
                if (phase >= 1) {
                    phase -= 1;
                    haste = chance.between(0.96F, 1.04F);
                    force = chance.between(0.65F, 1);
                }
                const float opening = phase / open_share;
                return opening < 1 ? force * opening * (2 - 3 * opening) : 0;
            }};
}

} // namespace

sound thud(float strength) {
    dice chance = dice_for(strength);
    const float decay = lerp(0.018F, 0.06F, strength);
    const sound floor = noise(8 * decay, chance)
                            .shaped(struck(0.8F * decay))
                            .filtered(filter::low_pass, glide(1100, 180, 2 * decay), 1.1F)
                            .normalized();
    return boom(lerp(95.0F, 48.0F, strength), decay)
        .add(floor, 0.8F)
        .add(burst(1400, 0.8F, 0.004F, chance), 0.15F)
        .saturated(1 + 1.5F * strength)
        .in_hall(0.05F);
}

sound punch(float strength) {
    dice chance = dice_for(strength + 1);
    return boom(lerp(120.0F, 62.0F, strength), lerp(0.016F, 0.045F, strength))
        .add(burst(lerp(2100.0F, 1500.0F, strength), 0.7F, lerp(0.006F, 0.017F, strength), chance), 0.9F)
        .add(burst(480, 1.2F, lerp(0.012F, 0.03F, strength), chance), 0.7F)
        .add(burst(3400, 1, 0.008F, chance), 0.5F * strength, 0.014F)
        .saturated(1.5F + 2 * strength)
        .in_hall(0.06F);
}

sound head_blow(float strength) {
    const sound skull =
        ring(lerp(520.0F, 380.0F, strength),
             {{1, 1, 0.03F}, {1.58F, 0.6F, 0.02F}, {2.47F, 0.4F, 0.012F}, {3.9F, 0.3F, 0.006F}});
    return punch(0.9F * strength).add(skull, 0.7F).saturated(1.3F);
}

sound crack(int splinters, float pitch) {
    dice chance = dice_for(pitch);
    sound result = boom(75, 0.035F).shaped(steady(0.45F));
    float time = 0;
    for (int i = 0; i < splinters; ++i) {
        const float gain = i < 2 ? 1 : chance.between(0.35F, 0.9F) * std::exp(-time / 0.12F);
        result.add(burst(4500, 0.5F, 0.0012F, chance), gain, time);
        result.add(burst(pitch * chance.between(0.6F, 1.6F), 6, 0.003F, chance), gain, time);
        time += chance.between(0.005F, 0.024F);
    }
    return result.saturated(2).in_hall(0.07F);
}

sound swoosh(float seconds, float pitch) {
    dice chance = dice_for(pitch);
    const curve nearness = swell(0.45F * seconds, seconds);
    const curve sweep = [&](float time) { return pitch * lerp(0.3F, 1.0F, nearness(time)); };
    const sound air = noise(seconds, chance);
    return air.filtered(filter::band_pass, sweep, 2.5F)
        .add(air.filtered(filter::low_pass, steady(260)), 0.7F)
        .filtered(filter::low_pass, steady(3 * pitch))
        .shaped(nearness)
        .shaped(nearness);
}

sound splash(float strength) {
    dice chance = dice_for(strength + 2);
    const float spread = lerp(0.05F, 0.35F, strength);
    sound result = noise(2 * spread, chance)
                       .shaped(struck(0.25F * spread))
                       .filtered(filter::band_pass, glide(1100, 3800, 0.4F * spread), 0.9F);
    result.add(bubble(lerp(800.0F, 330.0F, strength)), 0.5F, 0.004F);
    const int drops = 3 + static_cast<int>(36 * strength);
    for (int i = 0; i < drops; ++i) {
        const float lateness = std::pow(chance.between(0.15F, 1), 2.0F);
        const float gain = chance.between(0.1F, 0.35F) * (1.15F - lateness);
        result.add(bubble(chance.between(600, 2800)), gain, lateness * spread);
        result.add(burst(chance.between(2000, 5000), 1, 0.003F, chance), gain, lateness * spread);
    }
    return result.in_hall(0.05F);
}

sound grunt(float seconds, float pitch, vowel from, vowel to) {
    dice chance = dice_for(pitch);
    const curve strain = swell(0.2F * seconds, 1.2F * seconds);
    const curve melody = [&](float time) { return pitch * lerp(0.66F, 1.0F, strain(time)); };
    // The voice gives out before the breath does.
    const sound throat = vocal_folds(seconds, melody, chance)
                             .shaped(swell(0.025F, 0.9F * seconds))
                             .add(noise(seconds, chance).shaped(swell(0.012F, seconds)), 0.11F);
    return throat.filtered(filter::band_pass, glide(from.first, to.first, seconds), 6)
        .add(throat.filtered(filter::band_pass, glide(from.second, to.second, seconds), 9), -0.9F)
        .add(throat.filtered(filter::band_pass, steady(2500), 14), 0.6F)
        .add(throat.filtered(filter::band_pass, steady(3400), 14), -0.3F)
        .add(throat.filtered(filter::low_pass, steady(250)), 0.15F)
        .saturated(1.8F)
        .in_hall(0.05F);
}

sound wood_click(float pitch) {
    dice chance = dice_for(pitch);
    return ring(pitch, {{1, 1, 9 / pitch}, {2.76F, 0.4F, 4 / pitch}})
        .add(burst(4000, 0.7F, 0.0008F, chance), 0.6F);
}

sound steel(float pitch, float decay) {
    dice chance = dice_for(pitch);
    return ring(pitch, {{1, 0.6F, decay},
                        {1.007F, 0.4F, decay},
                        {2.76F, 0.7F, 0.8F * decay},
                        {3.43F, 0.5F, 0.6F * decay},
                        {5.4F, 0.5F, 0.5F * decay},
                        {7.21F, 0.3F, 0.3F * decay}})
        .add(burst(5000, 0.7F, 0.012F, chance), 2)
        .normalized()
        .in_hall(0.06F);
}

sound plucked(float pitch) {
    return ring(
        pitch,
        {{1, 1, 0.28F}, {2, 0.6F, 0.18F}, {3, 0.45F, 0.1F}, {4.01F, 0.25F, 0.06F}, {6.03F, 0.15F, 0.03F}});
}

sound ringside_bell() {
    const sound stroke = ring(880, {{1, 1, 0.3F},
                                    {1.004F, 0.5F, 0.3F},
                                    {2.32F, 0.8F, 0.2F},
                                    {3.85F, 0.5F, 0.12F},
                                    {5.61F, 0.3F, 0.06F}})
                             .add(wood_click(2100), 0.8F);
    return sound(stroke).add(stroke, 1, 0.2F).in_hall(0.06F);
}

sound gong() {
    constexpr float pitch = 98;
    constexpr float seconds = 3;
    dice chance = dice_for(pitch);
    sound result = ring(pitch, {{1, 1, 0.55F},
                                {1.02F, 0.4F, 0.55F},
                                {1.71F, 0.7F, 0.5F},
                                {2.39F, 0.7F, 0.45F},
                                {3.17F, 0.5F, 0.4F}});
    // The shimmer of the high modes blooms a moment after the stroke.
    for (float frequency = 4 * pitch; frequency < 3600; frequency *= chance.between(1.03F, 1.11F)) {
        const sound shimmer = tone(seconds, steady(frequency))
                                  .shaped(swell(frequency / 12000, seconds))
                                  .shaped(struck(chance.between(0.3F, 0.7F)));
        result.add(shimmer, chance.between(60, 140) / frequency);
    }
    return result.add(thud(0.4F), 0.8F);
}

sound whistle() {
    constexpr float seconds = 0.45F;
    dice chance = dice_for(seconds);
    const curve rattling_pea = [](float time) { return 2700 + 160 * std::sin(2 * pi * 34 * time); };
    return tone(seconds, rattling_pea)
        .add(noise(seconds, chance).filtered(filter::band_pass, steady(2700), 3), 0.6F)
        .shaped([](float time) { return ease(0, 0.02F, time) * ease(seconds, seconds - 0.06F, time); })
        .in_hall(0.08F);
}

sound wind_down() {
    constexpr float seconds = 1;
    sound result = swoosh(0.6F * seconds, 600).normalized(0.6F);
    for (const float harmonic : {1.0F, 2.0F, 3.0F, 5.0F}) {
        result.add(tone(seconds, glide(260 * harmonic, 38 * harmonic, seconds)), 1 / harmonic);
    }
    return result.shaped(swell(0.04F, seconds));
}

} // namespace zv::make_data
