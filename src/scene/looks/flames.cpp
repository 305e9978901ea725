#include "scene/looks/flames.h"

#include "base/format.h"
#include "base/matrix.h"
#include "base/options.h"
#include "game/customs/flame_params.h"
#include "game/state/world_state.h"
#include "render/fixed/draw_state.h"
#include "render/fixed/transforms.h"
#include "render/shaded/renderer.h"
#include "render/textures/texture.h"
#include "render/tint.h"
#include "render/world_look.h"
#include "scene/looks/effect_vertex.h"
#include "scene/looks/flame_emitter.h"
#include "scene/looks/player_looks.h"

#include <bit>
#include <memory>

namespace zv {

namespace {

constexpr int blend_glow = 1;
constexpr rgba fixed_path_tint{0.5f, 0.5f, 0.5f, 0.5f};

// The square metres that one flame's quads may cover. Another player's flame could otherwise fill
// the window thousands of times over; beyond this, when it has long been opaque, it is thinned.
constexpr float max_flame_area = 150;

using fighter_flames = std::array<particle_group, flames_per_player>;

struct flame_system {
    std::array<fighter_flames, max_fighters> groups;
    std::array<texture, max_fighters> flame_textures;
    std::vector<effect_vertex> corners; // grows to the largest group, and is kept
    std::minstd_rand random;
};

std::unique_ptr<flame_system> flames;

// The three random numbers by which all of a fighter's flames flicker in one frame.
vec3 flame_noise() {
    std::uniform_real_distribution<float> noise(-1, 1);
    return {noise(flames->random), noise(flames->random), noise(flames->random)};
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
    const Matrix3 facing = camera_facing_rotation();
    const vec3 right = facing.column(0);
    const vec3 up = facing.column(1);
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
    const bool glows = flame_value(settings, flame_slider::blend) == blend_glow;
    set_blending(glows ? blending::additive : blending::absorb);
    flames_draw_group(group);
}

// Calls action(group, settings) for each of a fighter's flames.
template <typename Action>
void for_each_flame(const player& fighter, Action action) {
    for (int flame = 0; flame < flames_per_player; ++flame) {
        action(flames->groups[fighter.slot][flame], fighter.customs.flames[flame]);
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
    // The particles already in the air burn on; what the new looks ask for shows in those emitted next.
    texture& picture = flames->flame_textures[player];
    picture.release();
    const std::optional<std::string> folder = picture_folder(player);
    const bool has_own = folder && picture.load(*folder, "flame");
    if (!has_own && !picture.load("custom/uke", "flame")) {
        print_error("failed to load custom/uke/flame.tga\n");
    }
}

bool flames_have_texture(int player) {
    return flames && flames->flame_textures[player].isLoaded();
}

int flame_particle_count(int player) {
    if (!flames) {
        return 0;
    }
    std::size_t count = 0;
    for (const particle_group& group : flames->groups[player]) {
        count += group.particles().size();
    }
    return static_cast<int>(count);
}

void flames_update() {
    if (!flames) {
        return;
    }
    for (const player& fighter : fighters()) {
        const vec3 noise = flame_noise();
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
                draw_flame(group, settings, flames->flame_textures[fighter.slot]);
            }
        });
    }
}

} // namespace zv
