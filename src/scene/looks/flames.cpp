#include "scene/looks/flames.h"

#include "base/format.h"
#include "base/matrix.h"
#include "base/options.h"
#include "game/customs/flame_params.h"
#include "game/state/world_state.h"
#include "render/fixed/draw_state.h"
#include "render/shaded/renderer.h"
#include "render/textures/texture.h"
#include "render/world_look.h"
#include "scene/looks/effect_vertex.h"
#include "scene/looks/flame_emitter.h"
#include "scene/looks/player_looks.h"

#include <algorithm>
#include <bit>
#include <memory>

namespace zv {
namespace {

constexpr int blend_glow = 1;
constexpr rgba fixed_path_tint{0.5F, 0.5F, 0.5F, 0.5F};

// The square metres that one flame's quads may cover. Another player's flame could otherwise fill
// the window thousands of times over; beyond this, when it has long been opaque, it is thinned.
constexpr float max_flame_area = 150;

struct fighter_flames {
    std::array<particle_group, flames_per_player> groups;
    texture picture;
};

struct flame_system {
    std::array<fighter_flames, max_fighters> fighters;
    std::vector<effect_vertex> corners; // grows to the largest group, and is kept
    std::minstd_rand random;
};

std::unique_ptr<flame_system> flames;

vec3 next_noise() {
    std::uniform_real_distribution<float> noise(-1, 1);
    return {noise(flames->random), noise(flames->random), noise(flames->random)};
}

rgba tinted(rgba color, rgba tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

// One in so many particles is drawn: a power of two, so that the choice seldom changes.
std::uint32_t thinning_of(const particle_group& group) {
    float area = 0;
    for (const particle& each : group.particles()) {
        area += 4 * each.size * each.size;
    }
    return std::bit_ceil(1 + static_cast<std::uint32_t>(area / max_flame_area));
}

// Lays out a square for each particle, facing the camera.
void build_quads(const particle_group& group, rgba tint) {
    Matrix4 model_view;
    glGetFloatv(GL_MODELVIEW_MATRIX, model_view.data());
    const vec3 right{model_view.at(0, 0), model_view.at(0, 1), model_view.at(0, 2)};
    const vec3 up{model_view.at(1, 0), model_view.at(1, 1), model_view.at(1, 2)};
    const std::uint32_t thinning = thinning_of(group);
    flames->corners.clear();
    for (const particle& each : group.particles()) {
        if (each.serial % thinning == 0) {
            const rgba color = tinted(each.color, tint);
            const auto corner = [&](float u, float v) {
                return effect_vertex{color, u, v,
                                     each.position + (right * (2 * u - 1) + up * (2 * v - 1)) * each.size};
            };
            flames->corners.insert(flames->corners.end(),
                                   {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
        }
    }
}

void flames_draw_group(const particle_group& group) {
    build_quads(group, shaders_active ? with_alpha(world_shader_settings.ambient_color) : fixed_path_tint);
    draw_effect_quads(flames->corners);
    if (shaders_active && option_on(opt::reflection)) {
        for (effect_vertex& corner : flames->corners) {
            corner.position.z = -corner.position.z;
            corner.color = tinted(corner.color, with_alpha(world_shader_settings.mirror_color));
        }
        draw_effect_quads(flames->corners);
    }
}

void draw_flame(const particle_group& group, const flame_settings& settings, const texture& picture) {
    const attribute_scope state(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
    use_fixed_pipeline();
    picture.bind();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_FALSE);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_BLEND);
    if (flame_value(settings, flame_slider::blend) == blend_glow) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    } else {
        glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_COLOR);
    }
    flames_draw_group(group);
}

// Calls action(group, settings) for each of a fighter's flames.
template <typename Action>
void for_each_flame(const player& fighter, Action action) {
    for (int flame = 0; flame < flames_per_player; ++flame) {
        action(flames->fighters[fighter.slot].groups[flame], fighter.customs.flames[flame]);
    }
}

} // namespace

void flames_init() {
    flames = std::make_unique<flame_system>();
}

void flames_free() {
    flames.reset();
}

void flames_load_texture(int player) {
    if (!flames) {
        return;
    }
    auto& [groups, picture] = flames->fighters[player];
    std::ranges::for_each(groups, &particle_group::clear);
    picture.release();
    if (!picture.load(picture_folder(player), "flame") && !picture.load("custom/uke", "flame")) {
        print_error("failed to load custom/uke/flame.tga\n");
    }
}

void flames_update() {
    if (!flames) {
        return;
    }
    for (const player& fighter : fighters()) {
        const vec3 noise = next_noise();
        for_each_flame(fighter, [&](particle_group& group, const flame_settings& settings) {
            flame_emit(group, settings, fighter, noise);
        });
    }
}

void flames_draw() {
    if (!flames) {
        return;
    }
    for (const player& fighter : fighters()) {
        for_each_flame(fighter, [&](const particle_group& group, const flame_settings& settings) {
            if (flame_burns(settings) && !group.particles().empty()) {
                draw_flame(group, settings, flames->fighters[fighter.slot].picture);
            }
        });
    }
}

} // namespace zv
