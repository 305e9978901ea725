#include "scene/text/chat_cache.h"

#include "base/message_log.h"
#include "base/options.h"
#include "render/fixed/overlay.h"
#include "render/textures/upload.h"
#include "render/view.h"
#include "scene/hud/chat_view.h"
#include "scene/text/pen.h"
#include "scene/text/text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace zv {

namespace {

// A part of the window, in GL's pixels from the lower left corner.
struct screen_square {
    int left;
    int bottom;
    int width;
    int height;
};

// The surface and the framebuffer cover the bottom of the window, where the chat's rows lie however many
// are shown.
constexpr screen_square cache_square{0, 0, 1024, 512};
// How far up from the bottom of the window the surface reaches.
constexpr int surface_reach = cache_square.height;

constexpr std::array<screen_square, 3> copied_squares{
    {{0, 0, 512, 512}, {512, 0, 256, 256}, {512, 256, 256, 256}}};

// Only the cache in use holds its storage; these say which of the others the window could hold.
std::array<gl_texture, copied_squares.size()> chat_cache_copies;
// Copies of a window without alpha would hide the fight behind an opaque box.
bool window_has_alpha = false;
bool surface_allowed = false;
bool framebuffer_allowed = false;

surface_ptr chat_cache_surface;
gl_texture surface_texture;

struct framebuffer_cache {
    gl_framebuffer target;
    gl_texture chat_cache_texture;
    gl_renderbuffer depth;
} framebuffer;

// The options that the cached picture was drawn under.
struct chat_options {
    chat_cache_mode mode = chat_cache_mode::direct;
    bool shown = false;

    bool operator==(const chat_options&) const = default;
} cached_options;

// The part of the window that the cached text lies in, in GL's pixels from the lower left corner.
struct inked_area {
    int bottom = 0;
    int width = 0;
    int height = 0;
} cached_area;

gl_texture make_blank_texture(const screen_square& square) {
    return make_texture({square.width, square.height, rgba_components}, texture_filter::nearest);
}

bool attach_framebuffer_storage() {
    framebuffer = {gl_framebuffer::create(), make_blank_texture(cache_square), gl_renderbuffer::create()};
    glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, framebuffer.depth.name());
    glRenderbufferStorageEXT(GL_RENDERBUFFER_EXT, GL_DEPTH_COMPONENT, cache_square.width,
                             cache_square.height);
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, framebuffer.target.name());
    glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D,
                              framebuffer.chat_cache_texture.name(), 0);
    glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT,
                                 framebuffer.depth.name());
    const bool complete = glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT;
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    return complete;
}

void draw_chat_on_nothing() {
    const attribute_scope keeps_clear_color(GL_COLOR_BUFFER_BIT);
    glClearColor(1, 1, 1, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    begin_2d();
    hud_draw_chat(chat_margin, text_blend::off);
    end_2d();
}

// Calls `use` with each copy that lies at least partly in the window, and its square.
template <class Use>
void for_each_copy(Use use) {
    for (std::size_t i = 0; i < copied_squares.size(); ++i) {
        if (copied_squares[i].left < window_width()) {
            use(chat_cache_copies[i], copied_squares[i]);
        }
    }
}

void update_copies() {
    draw_chat_on_nothing();
    for_each_copy([](const gl_texture& copy, const screen_square& square) {
        glBindTexture(GL_TEXTURE_2D, copy.name());
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, square.left, square.bottom, square.width, square.height);
    });
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void update_surface() {
    surface_clear(*chat_cache_surface);
    hud_draw_chat(chat_margin, text_blend::on);
    surface_to_texture(*chat_cache_surface, surface_texture.name());
}

void update_framebuffer() {
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, framebuffer.target.name());
    draw_chat_on_nothing();
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
}

// Markup counts as text here, which errs on the safe side.
int chat_right_edge() {
    const chat_channel& channel = chat_current_channel();
    float widest = 0;
    for (int row = 0; row < channel.view.visibleRows(); ++row) {
        const chat_line& line = channel.line(channel.view.scrollOffset() + row);
        widest = std::max(widest, text_width_w(font_small, line.text.view()));
    }
    return chat_margin + glyph_inset + static_cast<int>(widest);
}

inked_area chat_area() {
    const ChatScrollView& rows = chat_current_view();
    const int top = rows.rowY(0);
    const int bottom = rows.rowY(rows.visibleRows() - 1) + glyph_inset + font_line_height(font_small);
    return {
        .bottom = window_height() - bottom, .width = chat_right_edge(), .height = std::max(bottom - top, 0)};
}

void draw_cache(const gl_texture& picture, const screen_square& square, row_order rows) {
    const overlay_scope overlay({1, 1, 1, 1});
    // A cache is mostly clear, and blending all of it would cost more than the glyphs that it saves.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, cached_area.bottom, cached_area.width, cached_area.height);
    const auto top = static_cast<float>(window_height() - square.bottom - square.height);
    draw_textured_rect(picture.name(),
                       {static_cast<float>(square.left), top, static_cast<float>(square.width),
                        static_cast<float>(square.height)},
                       rows);
}

void chat_cache_copies_draw() {
    for_each_copy([](const gl_texture& copy, const screen_square& square) {
        draw_cache(copy, square, row_order::bottom_first);
    });
}

void chat_cache_surface_draw() {
    draw_cache(surface_texture, cache_square, row_order::top_first);
}

void chat_cache_fbo_draw() {
    draw_cache(framebuffer.chat_cache_texture, cache_square, row_order::bottom_first);
}

bool is_available(chat_cache_mode mode) {
    return (mode == chat_cache_mode::screen_copies && window_has_alpha) ||
           (mode == chat_cache_mode::surface && surface_allowed) ||
           (mode == chat_cache_mode::framebuffer && framebuffer_allowed);
}

void release_storage() {
    chat_cache_copies = {};
    chat_cache_surface.reset();
    surface_texture = {};
    framebuffer = {};
}

// The card cannot hold the framebuffer cache: the chat is drawn directly from now on.
void refuse_framebuffer() {
    std::fputs("error\n", stdout);
    framebuffer = {};
    framebuffer_allowed = false;
    set_option(opt::chatcache, static_cast<int>(chat_cache_mode::direct));
}

bool make_framebuffer_storage() {
    if (attach_framebuffer_storage()) {
        return true;
    }
    refuse_framebuffer();
    return false;
}

// False when the window cannot hold it after all, and the chat is drawn directly from now on.
bool make_storage(chat_cache_mode mode) {
    switch (mode) {
    case chat_cache_mode::direct:
        return true;
    case chat_cache_mode::screen_copies:
        for (std::size_t i = 0; i < copied_squares.size(); ++i) {
            chat_cache_copies[i] = make_blank_texture(copied_squares[i]);
        }
        return true;
    case chat_cache_mode::surface:
        chat_cache_surface = make_rgba_surface(cache_square.width, cache_square.height);
        surface_texture = gl_texture::create();
        return chat_cache_surface != nullptr;
    case chat_cache_mode::framebuffer:
        return make_framebuffer_storage();
    }
    return false;
}

// Gives the storage of the cache that was in use for that of the one now wanted.
bool change_storage(chat_cache_mode mode) {
    release_storage();
    if (make_storage(mode)) {
        return true;
    }
    cached_options = {};
    return false;
}

} // namespace

chat_cache_mode current_chat_cache_mode() {
    const auto wanted = static_cast<chat_cache_mode>(option_value(opt::chatcache));
    return is_available(wanted) ? wanted : chat_cache_mode::direct;
}

void chat_cache_copy_create() {
    GLint alpha_bits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alpha_bits);
    window_has_alpha = alpha_bits > 0;
    chat_changed = true;
}

void chat_cache_copy_free() {
    chat_cache_copies = {};
    window_has_alpha = false;
    cached_options = {};
}

void chat_cache_surface_create() {
    surface_allowed = true;
    chat_changed = true;
}

void chat_cache_surface_free() {
    chat_cache_surface.reset();
    surface_texture = {};
    surface_allowed = false;
    cached_options = {};
}

void chat_cache_fbo_create() {
    framebuffer_allowed = GLEW_EXT_framebuffer_object;
    if (!framebuffer_allowed) {
        refuse_framebuffer();
    }
    chat_changed = true;
}

void chat_cache_fbo_free() {
    framebuffer = {};
    framebuffer_allowed = false;
    cached_options = {};
}

void chat_cache_update() {
    const chat_options options{current_chat_cache_mode(), option_on(opt::chat)};
    if (options.mode != cached_options.mode && !change_storage(options.mode)) {
        return;
    }
    const bool options_changed = std::exchange(cached_options, options) != options;
    if (options.mode == chat_cache_mode::direct || !(chat_changed || options_changed)) {
        return;
    }
    if (options.mode == chat_cache_mode::screen_copies) {
        update_copies();
    } else if (options.mode == chat_cache_mode::surface) {
        update_surface();
    } else {
        update_framebuffer();
    }
    cached_area = chat_area();
    chat_changed = false;
}

bool chat_lines_go_to_surface() {
    return current_chat_cache_mode() == chat_cache_mode::surface && chat_cache_surface;
}

void chat_surface_draw_line(int font, int x, int y, std::u16string_view text) {
    const int row = y - (window_height() - surface_reach) + glyph_inset;
    write_glyphs(font, static_cast<float>(x), text, wide_markup, [row](const glyph& next, float at) {
        if (next.surface && chat_cache_surface) {
            surface_recolour(*next.surface, draw_color.rgb());
            surface_stamp(*next.surface, *chat_cache_surface, static_cast<int>(at) + glyph_inset, row);
        }
    });
}

void chat_cache_draw() {
    // A mode chosen since the last update has no storage yet.
    const chat_cache_mode mode = current_chat_cache_mode();
    switch (mode == cached_options.mode ? mode : chat_cache_mode::direct) {
    case chat_cache_mode::direct:
        return hud_draw_chat(chat_margin, text_blend::on);
    case chat_cache_mode::screen_copies:
        return chat_cache_copies_draw();
    case chat_cache_mode::surface:
        return chat_cache_surface_draw();
    case chat_cache_mode::framebuffer:
        return chat_cache_fbo_draw();
    }
}

} // namespace zv
