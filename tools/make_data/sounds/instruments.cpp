/*
 * Builds each instrument by layering noise, tones and rings from the synthesiser, shaping them
 * with envelopes and filters, and often finishing with saturation and a hall. The helpers in the
 * unnamed namespace supply the bursts, booms, bubbles and voice source that the public functions
 * mix. A function that needs chance makes one dice from a value of its own and passes it by
 * reference through its layers. Each draw moves the next, so reordering layers or changing a
 * length alters the noise that follows.
 */
#include "sounds/instruments.h"

#include <cmath>

namespace zv::make_data {

namespace {

using std::lerp;

// Chance that differs with a parameter, so that no two samples share their noise.
dice dice_for(float parameter) {
    // Parameters are told apart in thousandths: 0.25 gives 250 and 0.5 gives 500, while a smaller
    // difference can vanish in the cast.
    return dice(static_cast<unsigned>(parameter * 1000));
}

// A short burst of noise around a frequency.
sound burst(float frequency, float resonance, float decay, dice& chance) {
    // After 8 decays the envelope is down to about 0.0003, so the cut is not heard. Normalising
    // last makes up for what the band-pass removes, so the gain a caller gives is the burst's
    // peak.
    return noise(8 * decay, chance)
        .shaped(struck(decay))
        .filtered(filter::band_pass, steady(frequency), resonance)
        .normalized();
}

// The drum-like body of a blow: a tone whose pitch drops as the flesh gives.
sound boom(float pitch, float decay) {
    // With pitch 48 and decay 0.06 the tone starts at 115 Hz, reaches 48 Hz after 72 ms and holds
    // it until 480 ms.
    return tone(8 * decay, glide(2.4f * pitch, pitch, 1.2f * decay)).shaped(struck(decay));
}

// A bubble's pitch rises as it nears the surface.
sound bubble(float pitch) {
    // Nine cycles of the starting pitch per decay, so higher bubbles are also shorter: 27 ms at
    // 330 Hz.
    const float decay = 9 / pitch;
    return tone(6 * decay, glide(pitch, 2 * pitch, 6 * decay)).shaped(struck(decay));
}

// The puffs of air from strained vocal folds: no two are equally long or loud.
sound vocal_folds(float seconds, const curve& pitch, dice& chance) {
    constexpr float open_share = 0.6f;
    float phase = 0;
    float haste = 1;
    float force = 1;
    // The lambda holds its state in the locals above by reference, which works because the
    // constructor runs it for every sample before this function returns.
    return {seconds, [&](float time) {
                phase += haste * pitch(time) / sample_rate;
                if (phase >= 1) {
                    phase -= 1;
                    haste = chance.between(0.96f, 1.04f);
                    force = chance.between(0.65f, 1);
                }
                const float opening = phase / open_share;
                // A pulse rises to a third of `force` at phase 0.2, crosses zero at 0.4, falls to
                // -`force` by 0.6 and snaps back to 0. The snap gives the overtones that the vowel
                // filters pick from, and the two lobes cancel, so the pulse adds no constant
                // offset.
                return opening < 1 ? force * opening * (2 - 3 * opening) : 0;
            }};
}

} // namespace

sound thud(float strength) {
    dice chance = dice_for(strength);
    const float decay = lerp(0.018f, 0.06f, strength);
    const sound floor = noise(8 * decay, chance)
                            .shaped(struck(0.8f * decay))
                            .filtered(filter::low_pass, glide(1100, 180, 2 * decay), 1.1f)
                            .normalized();
    return boom(lerp(95.0f, 48.0f, strength), decay)
        .add(floor, 0.8f)
        .add(burst(1400, 0.8f, 0.004f, chance), 0.15f)
        .saturated(1 + 1.5f * strength)
        .in_hall(0.05f);
}

sound punch(float strength) {
    // The added 1 shifts the seed by 1000, so a punch and a thud of equal strength draw different
    // noise.
    dice chance = dice_for(strength + 1);
    return boom(lerp(120.0f, 62.0f, strength), lerp(0.016f, 0.045f, strength))
        .add(burst(lerp(2100.0f, 1500.0f, strength), 0.7f, lerp(0.006f, 0.017f, strength), chance), 0.9f)
        .add(burst(480, 1.2f, lerp(0.012f, 0.03f, strength), chance), 0.7f)
        .add(burst(3400, 1, 0.008f, chance), 0.5f * strength, 0.014f)
        .saturated(1.5f + 2 * strength)
        .in_hall(0.06f);
}

sound head_blow(float strength) {
    const sound skull =
        ring(lerp(520.0f, 380.0f, strength),
             {{1, 1, 0.03f}, {1.58f, 0.6f, 0.02f}, {2.47f, 0.4f, 0.012f}, {3.9f, 0.3f, 0.006f}});
    return punch(0.9f * strength).add(skull, 0.7f).saturated(1.3f);
}

sound crack(int splinters, float pitch) {
    dice chance = dice_for(pitch);
    sound result = boom(75, 0.035f).shaped(steady(0.45f));
    float time = 0;
    for (int i = 0; i < splinters; ++i) {
        // The first two splinters sound at full gain and draw nothing for it. Later ones fade with
        // time: at 30 ms the factor is 0.78, so the gain lies between 0.27 and 0.7.
        const float gain = i < 2 ? 1 : chance.between(0.35f, 0.9f) * std::exp(-time / 0.12f);
        result.add(burst(4500, 0.5f, 0.0012f, chance), gain, time);
        result.add(burst(pitch * chance.between(0.6f, 1.6f), 6, 0.003f, chance), gain, time);
        time += chance.between(0.005f, 0.024f);
    }
    return result.saturated(2).in_hall(0.07f);
}

sound swoosh(float seconds, float pitch) {
    dice chance = dice_for(pitch);
    const curve nearness = swell(0.45f * seconds, seconds);
    // The same curve drives pitch and loudness, so both peak together at 45% of the length. For
    // pitch 1700 the band climbs from 510 Hz to 1700 Hz and sinks again.
    const curve sweep = [&](float time) { return pitch * lerp(0.3f, 1.0f, nearness(time)); };
    const sound air = noise(seconds, chance);
    return air.filtered(filter::band_pass, sweep, 2.5f)
        .add(air.filtered(filter::low_pass, steady(260)), 0.7f)
        .filtered(filter::low_pass, steady(3 * pitch))
        .shaped(nearness)
        .shaped(nearness);
}

sound splash(float strength) {
    dice chance = dice_for(strength + 2);
    const float spread = lerp(0.05f, 0.35f, strength);
    sound result = noise(2 * spread, chance)
                       .shaped(struck(0.25f * spread))
                       .filtered(filter::band_pass, glide(1100, 3800, 0.4f * spread), 0.9f);
    result.add(bubble(lerp(800.0f, 330.0f, strength)), 0.5f, 0.004f);
    const int drops = 3 + static_cast<int>(36 * strength);
    for (int i = 0; i < drops; ++i) {
        // Squaring crowds the drops towards the start: a draw of 0.5 lands at 0.25 of the spread.
        // Since lateness stays at or below 1, the factor 1.15 - lateness keeps the gain of even
        // the last drop above zero.
        const float lateness = std::pow(chance.between(0.15f, 1), 2.0f);
        const float gain = chance.between(0.1f, 0.35f) * (1.15f - lateness);
        result.add(bubble(chance.between(600, 2800)), gain, lateness * spread);
        result.add(burst(chance.between(2000, 5000), 1, 0.003f, chance), gain, lateness * spread);
    }
    return result.in_hall(0.05f);
}

sound grunt(float seconds, float pitch, vowel from, vowel to) {
    dice chance = dice_for(pitch);
    // The swell ends after the cry does, so the pitch is still above its lowest value, 0.66 of
    // `pitch`, when the sound stops.
    const curve strain = swell(0.2f * seconds, 1.2f * seconds);
    const curve melody = [&](float time) { return pitch * lerp(0.66f, 1.0f, strain(time)); };
    // The voice gives out before the breath does.
    const sound throat = vocal_folds(seconds, melody, chance)
                             .shaped(swell(0.025f, 0.9f * seconds))
                             .add(noise(seconds, chance).shaped(swell(0.012f, seconds)), 0.11f);
    // Parallel band-passes over one throat signal form the vowel. Between two neighbouring
    // resonances their outputs are roughly in opposite phase, so the alternating signs make them
    // add up there instead of cancelling.
    return throat.filtered(filter::band_pass, glide(from.first, to.first, seconds), 6)
        .add(throat.filtered(filter::band_pass, glide(from.second, to.second, seconds), 9), -0.9f)
        .add(throat.filtered(filter::band_pass, steady(2500), 14), 0.6f)
        .add(throat.filtered(filter::band_pass, steady(3400), 14), -0.3f)
        .add(throat.filtered(filter::low_pass, steady(250)), 0.15f)
        .saturated(1.8f)
        .in_hall(0.05f);
}

sound wood_click(float pitch) {
    dice chance = dice_for(pitch);
    return ring(pitch, {{1, 1, 9 / pitch}, {2.76f, 0.4f, 4 / pitch}})
        .add(burst(4000, 0.7f, 0.0008f, chance), 0.6f);
}

sound steel(float pitch, float decay) {
    dice chance = dice_for(pitch);
    // The first two modes lie 0.7% apart and beat against each other, about 8 times a second at
    // 1180 Hz. The top mode must stay below half the sample rate, which limits `pitch` to about
    // 1500.
    return ring(pitch, {{1, 0.6f, decay},
                        {1.007f, 0.4f, decay},
                        {2.76f, 0.7f, 0.8f * decay},
                        {3.43f, 0.5f, 0.6f * decay},
                        {5.4f, 0.5f, 0.5f * decay},
                        {7.21f, 0.3f, 0.3f * decay}})
        .add(burst(5000, 0.7f, 0.012f, chance), 2)
        .normalized()
        .in_hall(0.06f);
}

sound plucked(float pitch) {
    return ring(
        pitch,
        {{1, 1, 0.28f}, {2, 0.6f, 0.18f}, {3, 0.45f, 0.1f}, {4.01f, 0.25f, 0.06f}, {6.03f, 0.15f, 0.03f}});
}

sound ringside_bell() {
    const sound stroke = ring(880, {{1, 1, 0.3f},
                                    {1.004f, 0.5f, 0.3f},
                                    {2.32f, 0.8f, 0.2f},
                                    {3.85f, 0.5f, 0.12f},
                                    {5.61f, 0.3f, 0.06f}})
                             .add(wood_click(2100), 0.8f);
    // The copy is needed because add changes the sound it is called on, while `stroke` is also the
    // second blow, 0.2 s later.
    return sound(stroke).add(stroke, 1, 0.2f).in_hall(0.06f);
}

sound gong() {
    constexpr float pitch = 98;
    constexpr float seconds = 3;
    dice chance = dice_for(pitch);
    sound result = ring(pitch, {{1, 1, 0.55f},
                                {1.02f, 0.4f, 0.55f},
                                {1.71f, 0.7f, 0.5f},
                                {2.39f, 0.7f, 0.45f},
                                {3.17f, 0.5f, 0.4f}});
    // The shimmer of the high modes blooms a moment after the stroke.
    for (float frequency = 4 * pitch; frequency < 3600; frequency *= chance.between(1.03f, 1.11f)) {
        const sound shimmer = tone(seconds, steady(frequency))
                                  .shaped(swell(frequency / 12000, seconds))
                                  .shaped(struck(chance.between(0.3f, 0.7f)));
        result.add(shimmer, chance.between(60, 140) / frequency);
    }
    return result.add(thud(0.4f), 0.8f);
}

sound whistle() {
    constexpr float seconds = 0.45f;
    dice chance = dice_for(seconds);
    const curve rattling_pea = [](float time) { return 2700 + 160 * std::sin(2 * pi * 34 * time); };
    return tone(seconds, rattling_pea)
        .add(noise(seconds, chance).filtered(filter::band_pass, steady(2700), 3), 0.6f)
        .shaped([](float time) { return ease(0, 0.02f, time) * ease(seconds, seconds - 0.06f, time); })
        .in_hall(0.08f);
}

sound wind_down() {
    constexpr float seconds = 1;
    sound result = swoosh(0.6f * seconds, 600).normalized(0.6f);
    // All four glides fall by the same ratio, so the harmonics stay in tune with each other while
    // the motor slows.
    for (const float harmonic : {1.0f, 2.0f, 3.0f, 5.0f}) {
        result.add(tone(seconds, glide(260 * harmonic, 38 * harmonic, seconds)), 1 / harmonic);
    }
    return result.shaped(swell(0.04f, seconds));
}

} // namespace zv::make_data
