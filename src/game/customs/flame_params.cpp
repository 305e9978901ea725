/*
 * Turns the slider positions of a flame into the numbers that the particle system gets. A constant
 * table gives a slider its range, default and conversion. flame_set_param limits the input with
 * that row, then stores the whole-number position and the derived number under the same index.
 * That index is the slider number, so the rows must keep the order of flame_slider, through which
 * flame_value and flame_derived read the results.
 */
#include "game/customs/flame_params.h"

#include "base/checks.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

// A slider's share of 100, raised to a power and scaled: fine steps at the low end.
float curve(double share, int power, double scale) {
    // The power is taken in double and narrowed once at the end. A share of 0.5 with power 2 and
    // scale 30 gives 7.5, a quarter of the full 30.
    return static_cast<float>(std::pow(share, power) * scale);
}

// The conversions expect a value that is already limited to its range. They capture nothing, which
// lets them be stored as the plain function pointers of flame_param.
constexpr auto as_is = [](float v) { return v; };
constexpr auto tenths = [](float v) { return v * 0.1f; };
constexpr auto percent = [](float v) { return v * 0.01f; };
// Maps 0 to 1 and 100 to 2, so the slider can enlarge but not shrink.
constexpr auto percent_more = [](float v) { return v * 0.01f + 1; };
constexpr auto permille = [](float v) { return v * 0.001f; };
// The factor is 1/255, so 255 gives about 1 and 20 gives about 0.078.
constexpr auto color_level = [](float v) { return v * 0.003921569f; };
// percent rounds to float before the power is taken, whereas cubed multiplies in double.
// Exchanging the two forms can change the last digits of a derived number.
constexpr auto squared = [](float v) { return curve(percent(v), 2, 1); };
constexpr auto cubed = [](float v) { return curve(v * 0.01, 3, 1); };
constexpr auto emission_rate = [](float v) { return curve(percent(v), 2, 30); };
// An odd power keeps the sign, which the gravity sliders need as they run from -100 to 100: -50
// gives -0.0125 and 50 gives 0.0125.
constexpr auto pull = [](float v) { return curve(percent(v), 3, 0.1); };
constexpr auto follow_pull = [](float v) { return curve(v * 0.01, 3, 0.1); };
constexpr auto orbit_softening = [](float v) { return curve(percent(v), 2, 0.0001); };
constexpr auto attraction = [](float v) { return curve(percent(v), 4, 0.01); };
constexpr auto attraction_softening = [](float v) { return curve(percent(v), 4, 0.0001); };

// Columns are name, lowest, highest, default, editor page and conversion. The fixed-size span that
// flame_param_table returns makes a wrong number of rows fail to compile, but two rows in the
// wrong order would go unnoticed and give sliders each other's range and conversion.
constexpr auto params = std::to_array<flame_param>({
    {"bodypart", 0, 20, 0, flame_group::general, as_is},
    {"timestep", 0, 100, 100, flame_group::general, squared},
    {"damping", 0, 100, 90, flame_group::general, percent},
    {"blend", 0, 1, 0, flame_group::general, as_is},
    {"sink", 0, 1, 1, flame_group::general, as_is},
    {"color_r", 0, 255, 20, flame_group::color, color_level},
    {"color_g", 0, 255, 80, flame_group::color, color_level},
    {"color_b", 0, 255, 200, flame_group::color, color_level},
    {"color_a", 0, 255, 255, flame_group::color, color_level},
    {"color_random", 0, 255, 0, flame_group::color, color_level},
    {"target_color_r", 0, 255, 10, flame_group::color, color_level},
    {"target_color_g", 0, 255, 120, flame_group::color, color_level},
    {"target_color_b", 0, 255, 255, flame_group::color, color_level},
    {"target_color_a", 0, 255, 255, flame_group::color, color_level},
    {"target_color_random", 0, 255, 0, flame_group::color, color_level},
    {"target_color_scale", 0, 100, 0, flame_group::color, permille},
    {"age_start", 0, 100, 0, flame_group::emission, as_is},
    {"age_limit", 0, 100, 25, flame_group::emission, as_is},
    {"age_sigma", 0, 200, 0, flame_group::emission, percent},
    {"emit_scale", 0, 100, 0, flame_group::emission, percent_more},
    {"emit_amount", 0, 100, 30, flame_group::emission, emission_rate},
    {"size", 0, 100, 15, flame_group::size, percent},
    {"size_random", 0, 100, 2, flame_group::size, percent},
    {"target_size", 0, 100, 0, flame_group::size, percent},
    {"target_size_scale", 0, 100, 50, flame_group::size, permille},
    {"target_size_random", 0, 100, 0, flame_group::size, percent},
    {"random_displace_x", 0, 100, 0, flame_group::motion, permille},
    {"random_displace_y", 0, 100, 0, flame_group::motion, permille},
    {"random_displace_z", 0, 100, 0, flame_group::motion, permille},
    {"random_displace_random", 0, 100, 0, flame_group::motion, permille},
    {"rotatable", 0, 1, 0, flame_group::motion, as_is},
    {"gravity_x", -100, 100, 0, flame_group::motion, pull},
    {"gravity_y", -100, 100, 0, flame_group::motion, pull},
    {"gravity_z", -100, 100, 30, flame_group::motion, pull},
    {"velocity_x", -100, 100, 0, flame_group::motion, permille},
    {"velocity_y", -100, 100, 0, flame_group::motion, permille},
    {"velocity_z", -100, 100, 0, flame_group::motion, permille},
    {"velocity_random", 0, 100, 0, flame_group::motion, permille},
    {"orbit", 0, 1, 0, flame_group::forces, as_is},
    {"orbit_bodypart", 0, 20, 0, flame_group::forces, as_is},
    {"orbit_magnitude", 0, 100, 0, flame_group::forces, squared},
    {"orbit_epsilon", 0, 100, 0, flame_group::forces, orbit_softening},
    {"gravitate", 0, 1, 0, flame_group::forces, as_is},
    {"gravitate_magnitude", 0, 100, 0, flame_group::forces, attraction},
    {"gravitate_epsilon", 0, 100, 0, flame_group::forces, attraction_softening},
    {"gravitate_max_radius", 0, 100, 0, flame_group::forces, tenths},
    {"follow", 0, 1, 0, flame_group::forces, follow_pull},
    {"follow_magnitude", 0, 100, 0, flame_group::forces, follow_pull},
    {"follow_epsilon", 0, 100, 0, flame_group::forces, follow_pull},
    {"sink_body", 0, 1, 0, flame_group::forces, as_is},
    {"sink_body_bodypart", 0, 20, 0, flame_group::forces, as_is},
    {"sink_body_radius", 0, 100, 0, flame_group::forces, cubed},
});

} // namespace

std::span<const flame_param, flame_param_count> flame_param_table() {
    return params;
}

void flame_set_param(flame_settings& flame, int slider, float value) {
    if (!is_index_of(slider, params)) {
        return;
    }
    const flame_param& param = params[slider];
    // NaN has to be caught first, because std::clamp would pass it through and turning it into an
    // int is undefined. The 0 put in its place lies within the range of every row.
    const float limited = std::isnan(value) ? 0 : std::clamp(value, param.min, param.max);
    // The position loses its fraction while the derived number keeps it: 15.5 for size stores 15
    // and derives 0.155. Setting the slider again from the stored 15 would derive 0.15.
    flame.values[slider] = static_cast<int>(limited);
    flame.derived[slider] = param.derive(limited);
}

} // namespace zv
