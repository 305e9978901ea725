// The look of the world on the shader path and the text colours, as named settings and as files.
#pragma once

#include "base/vector.h"

#include <optional>
#include <string_view>

namespace zv {

// Colours are not limited to 0..1. Directions have unit length, or are zero.
struct world_look {
    vec3 background_color{1, 1, 1};
    vec3 mirror_color{0.2f, 0.2f, 0.2f};
    vec3 floor_color{0.75f, 0.8f, 0.85f};
    vec3 sunshine_color{0, 0, 0};
    vec3 ambient_color{1, 1, 1};
    float fog_distance = 46;
    bool sharp_shadow = false;
    bool sky_on = true;
    vec3 ambient_light_dir{0, 0.70710678f, 0.70710678f};
    vec3 sun_light_dir{0, 0.96782249f, 0.25163385f};
    vec3 sunbeam_color{0, 0.5f, 1};
    vec3 sun_color{2, 2, 2};
    vec3 sky_color{0.6f, 0.3f, 0.1f};
    vec3 polar_light_color{0, 0, 0};
    vec3 polar_light_dir{0, 0, 0};
    float sky_blend_power = 0;
};

inline world_look world_shader_settings;

// Settings are numbered from 0: the fields above, then the text and message rows of the colour table.
inline constexpr int world_shader_count = 34;

// Gives every setting its start value.
void init_world_shader();

// The values of a setting; a number or a flag is in x. Reports an id that does not exist.
std::optional<vec3> get_shader(int id);
// Whether the setting is a colour or a direction of the world, which the console shows with an alpha of 1.
bool world_shader_has_alpha(int id);

// Changes a setting; a number or a flag is taken from x. Reports an id that does not exist.
bool set_background(int id, vec3 values);
// The same, and rebuilds the sky.
bool set_world_shader(int id, vec3 values);

// Reads up to three values for setting id off the front of a text and returns how many it read; the others
// keep what they held. A setting of one number may also be endless, as "inf".
int read_world_shader_values(int id, std::string_view text, vec3& values);
// Applies a line of a name and up to three numbers; any other line is ignored.
void parse_world_shader_line(std::string_view line);
// Applies the lines of a file and rebuilds the sky.
bool load_world_shader(std::string_view path);
// Writes every setting.
bool export_world_shader(std::string_view path);

} // namespace zv
