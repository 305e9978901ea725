// The line about the card and the shader path that the game server is sent.
#pragma once

#include <string>
#include <string_view>

namespace zv {

// The report of the latest start-up that asked for shaders.
inline std::string stats_line;

// What the driver says about itself.
struct gl_description {
    std::string renderer;
    std::string extensions;
    bool has_gl_2_0 = false;
};

// Asks the driver of the current context.
gl_description describe_gl();

// The report up to the outcome of the start-up, with the options as they are now.
std::string build_stats_line(const gl_description& gl);

// Whether shaders are worth trying on this driver; says why when they are not.
bool check_gl_capabilities(const gl_description& gl);

// Adds the line to "data/stats.dat", unless it stands there already.
void save_stats_line(std::string_view line);

} // namespace zv
