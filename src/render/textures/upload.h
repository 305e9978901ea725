// Putting pictures on the graphics card.
#pragma once

#include "render/gl_objects.h"
#include "render/textures/image.h"

namespace zv {

enum class texture_filter { nearest, linear, mipmapped };

// The GL format of pixels of 1 to 4 bytes, red first.
GLenum pixel_format(int components);

// The smallest power of two that is not below n.
int next_pow2(int n);

// The longest side that the card takes; 0 without a context.
int max_texture_side();

// Sets the filter of the bound 2-D texture.
void set_texture_filter(texture_filter filter);

// A texture of the picture. One without pixels gives storage of that size to copy or draw into.
gl_texture make_texture(const image& picture, texture_filter filter);

} // namespace zv
