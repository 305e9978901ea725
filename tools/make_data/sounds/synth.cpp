/*
 * Turns curves, which are functions of time, into sample buffers, and buffers into WAV bytes.
 * Sources such as noise and tone fill a sound by running a wave once per sample in ascending time.
 * The effects then work on copies, while add alone changes its target, and to_wav trims and
 * encodes the result. Frequencies given to the filter must stay below half the sample rate.
 */
#include "sounds/synth.h"

#include <cmath>

namespace zv::make_data {

namespace {

constexpr float sample_time = 1.0f / sample_rate;

std::size_t sample_count(float seconds) {
    return static_cast<std::size_t>(seconds * sample_rate);
}

float time_of(std::size_t sample) {
    return static_cast<float>(sample) * sample_time;
}

std::string wav_header(std::uint32_t data_size) {
    constexpr int bytes_per_sample = 2;
    constexpr int pcm = 1;
    constexpr int channels = 1;
    std::string bytes = "RIFF";
    // The RIFF size leaves out its own field and the tag before it: 4 bytes for WAVE, 24 for the
    // format chunk and 8 for the data chunk's header make 36.
    put_number(bytes, 36 + data_size, 4);
    bytes += "WAVEfmt ";
    put_number(bytes, 16, 4);
    put_number(bytes, pcm, 2);
    put_number(bytes, channels, 2);
    put_number(bytes, sample_rate, 4);
    put_number(bytes, sample_rate * bytes_per_sample, 4);
    put_number(bytes, bytes_per_sample, 2);
    put_number(bytes, 8 * bytes_per_sample, 2);
    bytes += "data";
    put_number(bytes, data_size, 4);
    return bytes;
}

} // namespace

curve steady(float value) {
    // Captured by value, as in the other curves here, because the curve outlives this call.
    return [=](float) { return value; };
}

curve glide(float from, float to, float seconds) {
    // Halfway from 100 to 400 this gives 200, not 250. Both ends must be non-zero and of the same
    // sign.
    return [=](float time) { return from * std::pow(to / from, std::min(time / seconds, 1.0f)); };
}

curve struck(float decay) {
    constexpr float attack = 0.0004f;
    // The ramp lasts about nine samples and starts from zero, so the onset does not click.
    return [=](float time) { return std::min(time / attack, 1.0f) * std::exp(-time / decay); };
}

curve swell(float peak, float end) {
    return [=](float time) { return ease(0, peak, time) * ease(end, peak, time); };
}

sound::sound(float seconds, const curve& wave) : samples_(sample_count(seconds)) {
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        samples_[i] = wave(time_of(i));
    }
}

sound& sound::add(const sound& other, float gain, float at) {
    const std::size_t start = sample_count(at);
    // Grows the buffer with zeros when the other sound ends later, and never shortens it.
    samples_.resize(std::max(samples_.size(), start + other.samples_.size()));
    for (std::size_t i = 0; i < other.samples_.size(); ++i) {
        samples_[start + i] += gain * other.samples_[i];
    }
    return *this;
}

sound sound::shaped(const curve& envelope) const {
    sound result = *this;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        result.samples_[i] *= envelope(time_of(i));
    }
    return result;
}

// A state-variable filter with trapezoidal integrators: it stays stable while its frequency moves.
sound sound::filtered(filter kind, const curve& frequency, float resonance) const {
    sound result = *this;
    const float damping = 1 / resonance;
    float band_state = 0;
    float low_state = 0;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        // The tangent corrects the filter's tuning for the sample rate; at half that rate it would
        // blow up.
        const float step = std::tan(pi * frequency(time_of(i)) * sample_time);
        // Solves for the high-pass output of this very sample, with the feedback included, from
        // the two states left by the previous one.
        const float high =
            (samples_[i] - (damping + step) * band_state - low_state) / (1 + step * (step + damping));
        const float band = step * high + band_state;
        const float low = step * band + low_state;
        band_state = step * high + band;
        low_state = step * band + low;
        // Scaling by the damping gives the band-pass a gain of 1 at its centre, whatever the
        // resonance.
        result.samples_[i] = kind == filter::low_pass    ? low
                             : kind == filter::high_pass ? high
                                                         : band * damping;
    }
    return result;
}

sound sound::saturated(float drive) const {
    // Normalising first makes `drive` independent of the level of the mix. The new peak is
    // tanh(drive), about 0.76 for a drive of 1.
    sound result = normalized();
    for (float& sample : result.samples_) {
        sample = std::tanh(sample * drive);
    }
    return result;
}

sound sound::in_hall(float wetness) const {
    constexpr float decay = 0.07f;
    constexpr int reflections = 120;
    const sound muffled = filtered(filter::low_pass, steady(3200));
    sound result = *this;
    // A fixed seed gives every sound the same pattern of echoes, as if all were heard in one room.
    dice chance(1);
    for (int i = 0; i < reflections; ++i) {
        const float delay = chance.between(0.012f, 5 * decay);
        // The echoes are taken from the dry sound, not from `result`, so they do not feed on each
        // other. They can lengthen the sound by up to 0.35 s.
        result.add(muffled, wetness * chance.between(-1, 1) * std::exp(-delay / decay), delay);
    }
    return result;
}

sound sound::normalized(float peak) const {
    // Needs at least one sample that is not zero, as the peak is a divisor.
    const auto [lowest, highest] = std::ranges::minmax(samples_);
    return shaped(steady(peak / std::max(-lowest, highest)));
}

// The tail goes because a channel that plays silence is still busy, and the game then skips sounds.
std::string sound::to_wav() const {
    constexpr float inaudible = 0.003f;
    constexpr float fade_out = 0.008f;
    std::size_t count = samples_.size();
    while (count > 0 && std::abs(samples_[count - 1]) < inaudible) {
        --count;
    }
    std::string data;
    for (std::size_t i = 0; i < count; ++i) {
        // Time is counted back from the last sample kept, which ends the fade at zero however much
        // was trimmed.
        const float sample = samples_[i] * ease(0, fade_out, time_of(count - 1 - i));
        // The cast wraps negative values modulo 2^32, whose low two bytes are the 16-bit two's
        // complement sample.
        put_number(data, static_cast<std::uint32_t>(std::lround(sample * INT16_MAX)), 2);
    }
    return wav_header(static_cast<std::uint32_t>(data.size())) + data;
}

sound noise(float seconds, dice& chance) {
    return {seconds, [&](float) { return chance.between(-1, 1); }};
}

sound tone(float seconds, const curve& frequency) {
    float phase = 0;
    return {seconds, [&](float time) {
                // Adding up the phase keeps the wave continuous while the frequency moves, and the
                // wrap at 1 preserves float precision in long tones.
                phase = std::fmod(phase + frequency(time) * sample_time, 1.0f);
                return std::sin(2 * pi * phase);
            }};
}

sound ring(float pitch, std::initializer_list<mode> modes) {
    constexpr float decays_until_silent = 7;
    sound result;
    for (const auto& [ratio, gain, decay] : modes) {
        // After 7 decays a mode is below 0.001 of its gain. The longest decay sets the length of
        // the whole ring.
        result.add(tone(decays_until_silent * decay, steady(pitch * ratio)).shaped(struck(decay)), gain);
    }
    return result;
}

} // namespace zv::make_data
