#include "render/shaded/passes/sky_textures.h"

#include "render/shaded/meshes/vertices.h"
#include "render/textures/upload.h"
#include "render/world_look.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

constexpr int sky_side = 256;
constexpr int sun_side = 128;

// The squared sine of the angle within which the sky holds the sun itself.
constexpr float sun_disc_sine_sq = 0.002916f;
constexpr float sunbeam_sharpness = 5;

// The sprite is solid out to this squared distance in texels, and gone at its edge.
constexpr float sun_core_radius_sq = 2621.44f;
constexpr float sun_fade_rate = 16.0f / 9;

// The direction that the dome shows at this offset from the middle of its texture; 1 is the horizon.
vec3 dome_direction(float x, float y) {
    constexpr int halvings = 16;
    const float radius = std::hypot(x, y);
    if (radius == 0) {
        return {0, 0, 1};
    }
    vec3 higher{0, 0, 1};
    vec3 lower{1, 0, 0};
    vec3 middle;
    for (int step = 0; step < halvings; ++step) {
        middle = (higher + lower).normalized();
        ((1 - middle.z) * middle.x <= radius ? higher : lower) = middle;
    }
    return {x / radius * middle.x, y / radius * middle.x, middle.z};
}

// Blue first.
vec3 sky_color_towards(vec3 direction, const world_look& look) {
    const float to_sun = std::max(dot(look.sun_light_dir, direction), 0.0f);
    const float to_pole = std::max(dot(look.polar_light_dir, direction), 0.0f);
    vec3 color = look.sky_color + look.sunbeam_color * std::pow(to_sun, sunbeam_sharpness) +
                 look.polar_light_color * (to_pole * to_pole);
    // Measured by the sine, the disc has a twin opposite the sun, which shows when the sun is on the horizon.
    const float within_sun = 1 - vec_length_sq(cross(look.sun_light_dir, direction)) / sun_disc_sine_sq;
    if (within_sun > 0) {
        // The sun is only a few texels wide, so a hard edge would show every one of them.
        color += look.sun_color * (within_sun * within_sun);
    }
    const float haze = std::pow(1 - direction.z, look.sky_blend_power);
    return lerp(color, blue_first(look.background_color), haze);
}

rgba8 sky_texel(int column, int row) {
    constexpr float middle = sky_side / 2.0f;
    const vec3 direction =
        dome_direction(static_cast<float>(column) / middle - 1, static_cast<float>(row) / middle - 1);
    return color_to_rgba8(
        with_alpha(sky_color_towards(direction, world_shader_settings) / sky_texture_range));
}

rgba8 sun_texel(int column, int row) {
    const int x = column - sun_side / 2;
    const int y = row - sun_side / 2;
    const float beyond_core = static_cast<float>(x * x + y * y) / sun_core_radius_sq - 1;
    return color_to_rgba8(with_alpha(world_shader_settings.sun_color, 1 - beyond_core * sun_fade_rate));
}

// A mipmapped texture of texels that come with blue first.
gl_texture make_texture_bgra(int side, rgba8 (*texel_at)(int column, int row)) {
    image picture{side, side, rgba_components, {}};
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const rgba8 texel = blue_first(texel_at(column, row));
            picture.pixels.insert(picture.pixels.end(), texel.begin(), texel.end());
        }
    }
    return make_texture(picture, texture_filter::mipmapped);
}

} // namespace

void build_sky_texture() {
    sky_texture = make_texture_bgra(sky_side, sky_texel);
    sun_texture = make_texture_bgra(sun_side, sun_texel);
}

void release_sky_texture() {
    sky_texture = {};
    sun_texture = {};
}

} // namespace zv
