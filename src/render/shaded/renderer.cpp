/*
 * Starts, stops and restarts the shader path and falls back to the fixed path when it cannot run.
 * init_renderer first releases what an earlier start left, then checks the option, the card's
 * capabilities and the building of its resources, in that order. shaders_active becomes true only
 * after all of that has succeeded, and a release resets it first. The outcome is appended to
 * stats_line.
 */
#include "render/shaded/renderer.h"

#include "base/options.h"
#include "base/text/strings.h"
#include "render/draw_color.h"
#include "render/shaded/floor_stains.h"
#include "render/shaded/graphics_report.h"
#include "render/shaded/meshes/primitive_meshes.h"
#include "render/shaded/passes/depth_of_field.h"
#include "render/shaded/passes/reflections.h"
#include "render/shaded/passes/sky_textures.h"
#include "render/shaded/programs/shader_roles.h"
#include "render/shaded/render_targets.h"
#include "render/textures/upload.h"
#include "render/view.h"

#include <algorithm>
#include <string>

namespace zv {

namespace {

bool is_ati(std::string_view renderer) {
    const std::string name = str_lower(renderer);
    return name.find("ati") != std::string::npos || name.find("radeon") != std::string::npos;
}

bool create_renderer_resources() {
    build_primitive_meshes();
    // The render targets are not attempted if the base programs did not build. Whatever was made
    // before a failure is released by fall_back_to_fixed_path.
    return load_shader_table() && create_render_targets();
}

void start_shader_path() {
    shaders_active = true;
    build_sky_texture();
    clear_floor_stains();
    set_lighting_model("default");
}

void fall_back_to_fixed_path() {
    release_renderer_resources();
    set_option(opt::shaders, 0);
}

} // namespace

void update_screen_copy_size() {
    screen_copy_width = ati_card ? next_pow2(window_width()) : window_width();
    screen_copy_height = ati_card ? next_pow2(window_height()) : window_height();
}

void init_renderer() {
    release_renderer_resources();
    if (!option_on(opt::shaders)) {
        return;
    }
    const gl_description gl = describe_gl();
    // Has to come before update_screen_copy_size, which reads ati_card.
    ati_card = is_ati(gl.renderer);
    update_screen_copy_size();

    stats_line = build_stats_line(gl);
    if (!check_gl_capabilities(gl)) {
        fall_back_to_fixed_path();
        // This exit returns before save_stats_line, so only SUCCESS and FAIL lines reach it.
        stats_line += ",NOSHADER";
        return;
    }
    // The extensions alone do not bring the entry points that the path calls.
    if (gl.has_gl_2_0 && create_renderer_resources()) {
        start_shader_path();
        stats_line += ",SUCCESS";
    } else {
        fall_back_to_fixed_path();
        stats_line += ",FAIL";
    }
    save_stats_line(stats_line);
}

void release_renderer_resources() {
    shaders_active = false;
    release_depth_of_field_copies();
    release_world_mesh();
    release_sky_texture();
    release_render_targets();
    release_shader_table();
    primitive_meshes = {};
}

void refresh_background() {
    if (shaders_active) {
        build_sky_texture();
    } else {
        set_clear_color_v(clear_color);
    }
}

bool set_lighting_model(std::string_view name) {
    const auto model = std::ranges::find(lighting_models, name, &lighting_model::name);
    if (model == lighting_models.end()) {
        return false;
    }
    // Points into the constexpr table, so the pointer stays valid for the whole run. An unknown
    // name has returned already and leaves the current model in place.
    current_lighting_model = &*model;
    return true;
}

} // namespace zv
