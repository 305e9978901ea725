/*
 * Keeps the off-screen colour targets in one list, where a target's position is the index that
 * callers bind it by. Creation starts from an empty list and makes the two required targets first,
 * then those of the options that are on. If a required one fails, everything is released; if an
 * optional one fails, the list shrinks back to where that option began and the option is switched
 * off. Indices are not checked, so a caller has to know that its target exists.
 */
#include "render/shaded/render_targets.h"

#include "base/format.h"
#include "base/options.h"
#include "base/vector.h"
#include "render/textures/upload.h"
#include "render/view.h"

#include <algorithm>
#include <vector>

namespace zv {

namespace {

// Soft shadows are blurred anyway, so they are drawn at a fraction of the window's size.
constexpr int soft_shadow_reduction = 4;

std::vector<render_target> render_targets;

// OpenGL keeps errors until they are read, so an old one would make the next create_render_target
// look like a failure.
void clear_gl_errors() {
    while (glGetError() != GL_NO_ERROR) {
    }
}

// Appends a target, and gives whether it can be drawn into.
bool create_render_target(int width, int height) {
    print_error("Buffer %zu is dimensions %i %i\n", render_targets.size(), width, height);
    // The reference holds only until the next emplace_back, which may move the list.
    const render_target& target = render_targets.emplace_back(render_target{
        gl_framebuffer::create(), make_blank_texture(GL_RGBA8, GL_RGBA, width, height), width, height});
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, target.framebuffer.name());
    glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D,
                              target.color.name(), 0);
    const bool complete = glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT;
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    // Running out of memory shows up as a GL error, so completeness alone is not enough.
    return glGetError() == GL_NO_ERROR && complete;
}

void release_render_targets_from(std::size_t mark) {
    render_targets.resize(mark);
    print_error("Insufficient Video Memory. Abort.\n");
    clear_gl_errors();
}

void create_targets_of(opt option, int count) {
    const std::size_t mark = render_targets.size();
    // The option is tested on each turn, so switching it off after a failure also ends the loop.
    for (int made = 0; made < count && option_on(option); ++made) {
        if (!create_render_target(window_width(), window_height())) {
            release_render_targets_from(mark);
            set_option(option, 0);
        }
    }
}

} // namespace

bool create_render_targets() {
    release_render_targets();
    clear_gl_errors();
    // A window 1280 wide gives a target 320 wide. The lower bound of 1 matters for a window under
    // 4 pixels, where the division gives 0.
    if (!create_render_target(std::max(window_width() / soft_shadow_reduction, 1),
                              std::max(window_height() / soft_shadow_reduction, 1)) ||
        !create_render_target(stain_target_side, stain_target_side)) {
        release_render_targets_from(0);
        return false;
    }
    // The order fixes the indices: depth of field takes 2 and 3, and the anaglyph target follows
    // at 4, or at 2 without depth of field.
    create_targets_of(opt::depthoffield, 2);
    create_targets_of(opt::anaglyphic, 1);
    return true;
}

void release_render_targets() {
    render_targets.clear();
}

std::size_t render_target_count() {
    return render_targets.size();
}

const render_target& render_target_at(target_index index) {
    return render_targets[index];
}

void bind_render_target(target_index index) {
    const render_target& target = render_targets[index];
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, target.framebuffer.name());
    glViewport(0, 0, target.width, target.height);
}

void bind_window_target() {
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    glViewport(0, 0, window_width(), window_height());
}

void clear_render_target(target_index index) {
    // The clear colour is global GL state, so it is saved here and put back after the clear.
    rgba background;
    glGetFloatv(GL_COLOR_CLEAR_VALUE, background.data());
    bind_render_target(index);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(background.r, background.g, background.b, background.a);
}

gl_texture make_blank_texture(GLint internal_format, GLenum format, int width, int height) {
    gl_texture blank = gl_texture::create();
    glBindTexture(GL_TEXTURE_2D, blank.name());
    glTexImage2D(GL_TEXTURE_2D, 0, internal_format, width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
    set_texture_filter(texture_filter::linear);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return blank;
}

} // namespace zv
