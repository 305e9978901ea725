/*
 * Builds the resources that live in the GL context in one pass and releases them in another,
 * leaving the work to the modules that own them. The entry points are loaded first, since the
 * calls after that rely on them. What init_graphics creates has its releasing call in
 * destroy_graphics, so a new module has to be added to both.
 */
#include "scene/graphics.h"

#include "base/format.h"
#include "render/draw_color.h"
#include "render/fixed/bump_mesh.h"
#include "render/fixed/resources.h"
#include "render/gl.h"
#include "render/shaded/renderer.h"
#include "render/textures/named_textures.h"
#include "render/textures/player_textures.h"
#include "render/textures/texture_slots.h"
#include "scene/camera/projection.h"
#include "scene/looks/flames.h"
#include "scene/looks/trails.h"
#include "scene/text/chat_cache.h"
#include "scene/text/fonts.h"

#include <cstdlib>

namespace zv {

void init_graphics() {
    // An entry point that cannot be loaded shows as a missing extension, which every user checks for.
    glewInit();
    forget_drawn_view();

    create_fixed_resources();
    create_player_textures();
    load_named_textures();
    set_clear_color_v(clear_color);
    script_textures.reload();
    init_renderer();
    // Text cannot be drawn without the fonts, so this failure ends the program.
    if (!init_font_ttf()) {
        print_error("Failed to load fonts\n");
        std::exit(EXIT_FAILURE);
    }
    chat_cache_surface_create();
    chat_cache_fbo_create();
    chat_cache_copy_create();
    init_trails();
    flames_init();
    init_bump_meshes();
}

void destroy_graphics() {
    destroy_fixed_resources();
    release_renderer_resources();
    free_font_ttf();
    destroy_player_textures();
    release_named_textures();
    script_textures.release();
    chat_cache_surface_free();
    chat_cache_fbo_free();
    chat_cache_copy_free();
    destroy_trails();
    flames_free();
    destroy_bump_meshes();
}

} // namespace zv
