// The TGA image format.
#pragma once

#include "render/textures/image.h"

#include <optional>
#include <string_view>

namespace zv {

// Decodes a plain or run-length coded TGA. Its sides must be equal, a power of two and at most max_side.
std::optional<image> decode_tga(std::string_view bytes, int max_side);
std::optional<image> read_tga(std::string_view path, int max_side);

} // namespace zv
