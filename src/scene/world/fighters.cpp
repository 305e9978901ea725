/*
 * Draws a fighter's bodies and joints from the poses and shapes of their physics geoms. For each
 * part a colour is chosen from the fighter's customs, textures and state, tinted by its bruise
 * where that applies, and set as the draw colour; draw_geom or a primitive then draws with it. The
 * flat and shadow variants choose no colour and use the one already set. Loops over parts start
 * past the head or neck when the camera sits there, except in draw_bodies_flat.
 */
#include "scene/world/fighters.h"

#include "base/colors.h"
#include "base/options.h"
#include "game/fighter/joint_control.h"
#include "game/state/world_state.h"
#include "render/draw_color.h"
#include "render/textures/player_textures.h"
#include "scene/camera/camera.h"
#include "scene/world/bruises.h"

namespace zv {

namespace {

physics_pose pose_of_geom(dGeomID geom) {
    return {geom_world_pos(geom), geom_world_rotation(geom)};
}

// The head and the neck would block the view of a camera that sits in them.
bool carries_camera(const player& who) {
    // Slots past the last player wrap round: with 2 players, slot 3 counts as fighter 1. The
    // number of players must not be 0 here.
    const int fighter = who.slot % world.num_players;
    return camera_state.mode == (fighter == 0 ? camera_mode::zorv_head : camera_mode::uke_head);
}

// Skipping works by starting the loop one later, so the head must stay the first body and, below,
// the neck the first joint.
int first_drawn_body(const player& who) {
    return carries_camera(who) ? body_head + 1 : body_head;
}

int first_drawn_joint(const player& who) {
    return carries_camera(who) ? joint_neck + 1 : joint_neck;
}

draw_kind kind_for(const surface_textures& textures) {
    // Either picture alone is enough, so a part with only a bump map is drawn as textured too.
    return is_loaded(textures.color) || is_loaded(textures.bump) ? draw_kind::textured : draw_kind::plain;
}

vec3 bruised(vec3 color, const player& fighter, int part) {
    // Switching the option off only hides the tint; update_bruises goes on fading the stored
    // amounts.
    const float amount = option_on(opt::bruise) ? bruise_amount(fighter.slot, part) : 0;
    return color_blend_toward(fighter.customs.bruise_color, color, amount);
}

const texture& animated_head(const player_texture_set& worn) {
    constexpr int frames_per_picture = 10;
    // Each picture lasts ten match frames and the row repeats: with 8 pictures, frame 95 gives 9 %
    // 8 = 1.
    std::size_t picture =
        static_cast<std::size_t>(world.match_frame / frames_per_picture) % worn.head_frames.size();
    // Gaps in the row show the nearest loaded picture before them. The first picture must be
    // loaded, which body_textures checks; otherwise the unsigned index would run below 0.
    while (!worn.head_frames[picture].isLoaded()) {
        --picture;
    }
    return worn.head_frames[picture];
}

// The result points into player_textures and owns nothing, so it is meant for immediate drawing.
surface_textures body_textures(const player& fighter, int body) {
    const player_texture_set& worn = player_textures[fighter.slot];
    const bool animated = body == body_head && option_on(opt::animatedhead) && worn.head_frames[0].isLoaded();
    return {animated ? &animated_head(worn) : &worn.bodies[body], &worn.body_bumps[body]};
}

surface_textures joint_textures(const player& fighter, int joint) {
    const player_texture_set& worn = player_textures[fighter.slot];
    return {&worn.joints[joint], &worn.joint_bumps[joint]};
}

void draw_joint_ball(const player& fighter, int joint, vec3 color, float alpha) {
    const surface_textures textures = joint_textures(fighter, joint);
    set_color_vec(color, alpha);
    draw_geom(fighter.joint_geoms[joint], kind_for(textures), textures);
}

// A dismembered joint takes the fighter's blood colour, or red if none is set; any other break
// takes the fracture colour.
vec3 broken_joint_color(const player& fighter, int joint) {
    return fighter.joints[joint].break_state == break_kind::dismembered
               ? color_get_rgb_or(fighter.customs.blood_color, color_red)
               : color_get_rgb(color_fracture);
}

// A texture already has white for its colour, so only a glare can make it stand out.
vec3 lit_up(vec3 color, bool textured) {
    constexpr vec3 white{1, 1, 1};
    constexpr float white_share = 0.7f;
    constexpr vec3 glare{2, 2, 2};
    constexpr float glare_share = 0.9f;
    // A plain channel of 0.2 rises to 0.2 + 0.8 * 0.7 = 0.76. A textured white one goes to 1.9,
    // above the normal range.
    return textured ? lerp(color, glare, glare_share) : lerp(color, white, white_share);
}

// One of the colours in which a joint shows its state.
vec3 state_color(const player& fighter, int joint, int color_id) {
    const bool textured = is_loaded(joint_textures(fighter, joint).color);
    vec3 color = color_get_rgb(textured ? color_white : color_id);
    if (game.selected_player == fighter.slot && game.selected_joint == joint) {
        // Lit before the bruise is mixed in, so a selected joint still shows that it is hurt.
        color = lit_up(color, textured);
    }
    return bruised(color, fighter, joint_part(joint));
}

// The shape tells the state. A joint turning forward or back is two half balls, the full-size one
// in the force colour on the side it turns to and a smaller one in the relax colour opposite. Hold
// is a full ball in the force colour, and any other state is a ball of 0.9 size in the relax
// colour.
void draw_joint_state(const player& fighter, int joint, float alpha) {
    constexpr double relaxed_size = 0.9;
    constexpr double slack_half_size = 0.8;
    const vec3 force =
        state_color(fighter, joint, color_or(shown_force_color(fighter.customs, joint), color_hold));
    const vec3 relax =
        state_color(fighter, joint, color_or(fighter.customs.relax_colors[joint], color_relax));
    const surface_textures textures = joint_textures(fighter, joint);
    const physics_pose pose = pose_of_geom(fighter.joint_geoms[joint]);
    // Joint geoms are taken to be spheres, whose radius is in sides.x.
    const double radius = shape_of(fighter.joint_geoms[joint]).sides.x;
    const motor_state state = joint_get_state(fighter, joint);

    if (state == motor_state::forward || state == motor_state::back) {
        // Going back flips the axis, which swaps the sides of the two half balls.
        const vec3 axis =
            template_of(fighter).joints[joint].axis * (state == motor_state::back ? -1.0f : 1.0f);
        set_color_vec(force, alpha);
        draw_prim_hemisphere_d(pose, radius, axis, hemisphere_cap::closed, textures);
        set_color_vec(relax, alpha);
        draw_prim_hemisphere_d(pose, radius * slack_half_size, -axis, hemisphere_cap::open, textures);
    } else {
        const bool holding = state == motor_state::hold;
        set_color_vec(holding ? force : relax, alpha);
        draw_prim_sphere_d(pose, holding ? radius : radius * relaxed_size, kind_for(textures), textures);
    }
}

vec3 stateless_joint_color(const player& fighter, int joint) {
    const bool textured = is_loaded(joint_textures(fighter, joint).color);
    // White leaves a texture's own colours as they are; without a texture the replay colour is
    // used, or white if none is set.
    const int color_id = textured ? color_white : color_or(fighter.customs.replay_colors[joint], color_white);
    return bruised(color_get_rgb(color_id), fighter, joint_part(joint));
}

} // namespace

void draw_shape(const physics_pose& pose, const geom_shape& shape, draw_kind kind,
                const surface_textures& textures) {
    // What sides holds depends on the kind: a sphere uses x alone, a box all of it, and a capsule
    // passes y before x. Swapping those two would still compile.
    switch (shape.kind) {
    case shape_kind::sphere:
        return draw_prim_sphere_d(pose, shape.sides.x, kind, textures);
    case shape_kind::box:
        return draw_prim_box_d(pose, shape.sides, kind, textures);
    case shape_kind::capsule:
        return draw_prim_capsule_d(pose, shape.sides.y, shape.sides.x, kind, textures);
    }
}

void draw_geom(dGeomID geom, draw_kind kind, const surface_textures& textures) {
    draw_shape(pose_of_geom(geom), shape_of(geom), kind, textures);
}

bool is_shown(const player& fighter) {
    // Slot 0 has its own option; all other slots share the second one.
    return option_on(fighter.slot == 0 ? opt::zorv : opt::uke);
}

// Outside the torso the fighter's own colour is used as it is. An untextured torso falls back to
// the fighter's general colour when no own one is set.
vec3 body_color(const player& fighter, int body) {
    const int own_color = fighter.customs.body_colors[body];
    if (!is_torso(body)) {
        return color_get_rgb(own_color);
    }
    const bool textured = player_textures[fighter.slot].bodies[body].isLoaded();
    return color_get_rgb(textured ? color_none : color_or(own_color, fighter.color));
}

// Reads the amount directly, so the bruise option has no effect here.
vec3 reddened_body_color(const player& fighter, int body) {
    return color_lerp(color_get_rgb(color_red), body_color(fighter, body), bruise_amount(fighter.slot, body));
}

void draw_bodies(const player& fighter, float alpha) {
    for (int body = first_drawn_body(fighter); body < body_count; ++body) {
        const surface_textures textures = body_textures(fighter, body);
        // The body number is also its part number for bruises; joints have to go through
        // joint_part first. The colour must be set before draw_geom, which takes none.
        set_color_vec(bruised(body_color(fighter, body), fighter, body), alpha);
        draw_geom(fighter.body_geoms[body], kind_for(textures), textures);
    }
}

void draw_joints_full(const player& fighter, float alpha) {
    for (int joint = first_drawn_joint(fighter); joint < joint_count; ++joint) {
        // A broken joint shows neither motor state, selection nor bruise, only the colour of its
        // break.
        if (fighter.is_broken(joint)) {
            draw_joint_ball(fighter, joint, broken_joint_color(fighter, joint), alpha);
        } else {
            draw_joint_state(fighter, joint, alpha);
        }
    }
}

void draw_joints_plain(const player& fighter, float alpha) {
    for (int joint = first_drawn_joint(fighter); joint < joint_count; ++joint) {
        const vec3 color = fighter.is_broken(joint) ? broken_joint_color(fighter, joint)
                                                    : stateless_joint_color(fighter, joint);
        draw_joint_ball(fighter, joint, color, alpha);
    }
}

void draw_bodies_flat(const player& who, draw_kind kind) {
    for (int body = body_head; body < body_count; ++body) {
        draw_geom(who.body_geoms[body], kind);
    }
}

void draw_body_shadows(const player& fighter) {
    for (int body = first_drawn_body(fighter); body < body_count; ++body) {
        draw_geom(fighter.body_geoms[body], draw_kind::shadow);
    }
}

void draw_joints_flat(const player& who, draw_kind kind) {
    for (int joint = first_drawn_joint(who); joint < joint_count; ++joint) {
        draw_geom(who.joint_geoms[joint], kind);
    }
}

} // namespace zv
