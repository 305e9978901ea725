// The textures that passes draw into in place of the window.
#pragma once

#include "render/gl_objects.h"

#include <cstddef>

namespace zv {

struct render_target {
    gl_framebuffer framebuffer;
    // RGBA; there is no depth.
    gl_texture color;
    int width = 0;
    int height = 0;
};

// The targets in the order of their making. The last two exist only with depth of field.
enum target_index : std::size_t { soft_shadow_target, stain_target, focus_target, blur_target };

inline constexpr int stain_target_side = 2048;

// False when the path cannot run. If only the targets of depth of field or the anaglyph do not fit, that
// option is switched off instead.
[[nodiscard]] bool create_render_targets();
void release_render_targets();

std::size_t render_target_count();
const render_target& render_target_at(target_index index);

// What is drawn from now on goes there, and fills it.
void bind_render_target(target_index index);
void bind_window_target();

// Binds the target and makes it transparent black.
void clear_render_target(target_index index);

// A texture without content, filtered linearly and clamped at its edges. It stays bound.
gl_texture make_blank_texture(GLint internal_format, GLenum format, int width, int height);

} // namespace zv
