// A small synthesiser. Times are in seconds and frequencies in hertz.
#pragma once

#include "common.h"

#include <functional>
#include <initializer_list>

namespace zv::make_data {

// The rate at which the game mixes.
inline constexpr int sample_rate = 22050;

// A value over time.
using curve = std::function<float(float)>;

curve steady(float value);
// From one value to another by equal ratios, staying there after `seconds`.
curve glide(float from, float to, float seconds);
// A sharp attack that falls to 1/e in `decay`.
curve struck(float decay);
// Rises smoothly to 1 at `peak` and falls to 0 at `end`.
curve swell(float peak, float end);

enum class filter { low_pass, band_pass, high_pass };

// One channel of audio. Its effects return a changed copy, so that they can be chained.
class sound {
public:
    sound() = default;
    // Samples the wave in order, so the wave may keep state.
    sound(float seconds, const curve& wave);

    // Mixes another sound in, from the time `at` on.
    sound& add(const sound& other, float gain = 1, float at = 0);

    sound shaped(const curve& envelope) const;
    sound filtered(filter kind, const curve& frequency, float resonance = 0.7f) const;
    // Rounds the peaks off, which gives a deep sound overtones that small speakers can play.
    sound saturated(float drive) const;
    // Adds the reverberation of a wooden hall.
    sound in_hall(float wetness) const;
    sound normalized(float peak = 1) const;

    // As a 16-bit WAV file, without its silent tail.
    std::string to_wav() const;

private:
    std::vector<float> samples_;
};

sound noise(float seconds, dice& chance);
sound tone(float seconds, const curve& frequency);

// One way in which a struck object vibrates.
struct mode {
    float ratio;
    float gain;
    float decay;
};

// A struck object whose modes lie at these ratios to its pitch.
sound ring(float pitch, std::initializer_list<mode> modes);

} // namespace zv::make_data
