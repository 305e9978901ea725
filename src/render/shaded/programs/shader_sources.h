#pragma once

#include <string_view>

namespace zv {

// The text of a .vert or .frag file under render/shaded/glsl, as the build embedded it; empty for no such
// file.
std::string_view shader_source(std::string_view file_name);

} // namespace zv
