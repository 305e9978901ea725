/*
 * Draws the helpers and marks around the fighters: the dojo's edge, rings and decal on the floor,
 * grips, joint anchors and camera aids. Each drawer sets the draw colour first and then calls a
 * small shape helper that reads it. Most only read game state, but draw_dq_rings also ages the
 * impacts it draws, so the number of calls sets how fast those rings grow and fade.
 */
#include "scene/world/markers.h"

#include "base/colors.h"
#include "game/files/camera_track.h"
#include "game/physics/bodies.h"
#include "game/physics/env_objects.h"
#include "game/recording/snapshots.h"
#include "game/state/player.h"
#include "game/state/world_state.h"
#include "render/draw_color.h"
#include "render/fixed/flat_shapes.h"
#include "render/gl.h"
#include "render/textures/player_textures.h"
#include "scene/camera/camera.h"
#include "scene/camera/placement.h"
#include "scene/hud/hud_text.h"
#include "scene/primitives/primitives.h"

#include <algorithm>

namespace zv {

namespace {

constexpr double small_ball = 0.05;
constexpr double ball = 0.1;
constexpr double large_ball = 0.2;

void draw_ball(dvec3 position, double radius) {
    // Only the position is given, since a ball looks the same however it is turned.
    draw_prim_sphere_d({position}, radius);
}

void draw_line(dvec3 from, dvec3 to, float width) {
    // The three bits cover the colour, the enable flags and the line width changed below. Changing
    // another kind of state here would need its bit too.
    const attribute_scope state(GL_CURRENT_BIT | GL_ENABLE_BIT | GL_LINE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glLineWidth(width);
    // With lighting off, the line takes this colour directly, so callers set the draw colour
    // beforehand.
    glColor4fv(draw_color.data());
    glBegin(GL_LINES);
    glVertex3dv(from.data());
    glVertex3dv(to.data());
    glEnd();
}

void draw_impact_ring(const player& fighter, float size, float alpha) {
    constexpr ring_radii unit_ring{0.3f, 0.4f};
    const ground_impact& impact = ground_impacts[fighter.slot];
    const texture& picture = player_textures[fighter.slot].dq;
    // The impact's own colour comes first, then the fighter's impact colour, then the general one.
    // A loaded picture is drawn in white instead, to keep its colours.
    const int own_color = color_or(impact.color_id, color_or(fighter.customs.impact_color, fighter.color));
    set_color_id_alpha(picture.isLoaded() ? color_white : own_color, alpha);
    // The impact's height is dropped so that the ring lies flat just at the floor. Size 5 gives
    // radii of 1.5 and 2.
    draw_flat_ring(to_vec3({impact.position.x, impact.position.y, floor_clearance}),
                   {unit_ring.inner * size, unit_ring.outer * size}, blending::normal,
                   picture.isLoaded() ? &picture : nullptr);
}

bool is_being_counted_out(const player& fighter) {
    // The count must belong to the current match frame; an older one no longer shows. Ruling out a
    // timeout of 0 also keeps it from being the divisor in draw_count_ring.
    return current_rules.dqtimeout != 0 && fighter.dq_frames != 0 &&
           fighter.dq_last_frame == world.match_frame;
}

void draw_count_ring(const player& fighter) {
    const float counted = fraction(fighter.dq_frames, current_rules.dqtimeout);
    // Without a picture the ring grows more solid as the count runs: 30 of 120 frames gives an
    // alpha of 0.25. A picture is solid from the start.
    draw_impact_ring(fighter, 1, player_textures[fighter.slot].dq.isLoaded() ? 1 : std::min(counted, 1.0f));
}

void draw_grip_marker(const player& fighter, dvec3 anchor) {
    constexpr vec3 pale_green{0.5f, 1, 0.5f};
    constexpr float marker_alpha = 0.5f;
    const int own_color = fighter.customs.grip_color;
    set_color_vec(own_color == color_none ? pale_green : color_get_rgb(own_color), marker_alpha);
    draw_ball(anchor, ball);
}

void draw_joint_anchor(const EnvJoint& joint) {
    constexpr rgba pale_cyan{0.4f, 1, 1, 0.8f};
    constexpr double axis_length = 0.3;
    constexpr float axis_width = 10;
    set_color_rgba(pale_cyan);
    draw_ball(joint.anchor(), ball);
    draw_line(joint.anchor(), joint.anchor() + joint.axis() * axis_length, axis_width);
}

} // namespace

void draw_dojo() {
    constexpr vec3 centre{1, -0.1f, floor_clearance};
    constexpr float ring_width = 0.1f;
    constexpr float metres_per_centimetre = 0.01f;
    // A size of 0 means there is no dojo to outline.
    if (current_rules.dojosize == 0) {
        return;
    }
    // A dojosize of 300 becomes 3, and the round ring then runs from 2.9 to 3.
    const float size = static_cast<float>(current_rules.dojosize) * metres_per_centimetre;
    set_color_id(hud_text_colors().text);
    if (current_rules.dojotype == dojo_square) {
        draw_square_outline(centre, 1, size);
    } else if (current_rules.dojotype == dojo_round) {
        draw_prim_disk(centre, {size - ring_width, size});
    }
}

std::optional<float> impact_ring_alpha(const ground_impact& impact) {
    // An impact at its idle life starts only in the match frame it is stamped with. Once
    // draw_dq_rings has lowered its life, the frame no longer matters and it runs on to 0.
    const bool waiting = impact.life >= ground_impact_idle_life && impact.frame != world.match_frame;
    if (impact.life <= 0 || waiting) {
        return std::nullopt;
    }
    const float left = fraction(impact.life, ground_impact_idle_life);
    // The cube makes the ring fade fast at first: at half its life the alpha is already 0.125.
    return left * left * left;
}

void draw_dq_rings() {
    // The rings lie in one plane, and would flicker where they cross if they hid each other.
    const attribute_scope depth_writes(GL_DEPTH_BUFFER_BIT);
    glDepthMask(GL_FALSE);
    for (const player& fighter : fighters()) {
        ground_impact& impact = ground_impacts[fighter.slot];
        if (is_being_counted_out(fighter)) {
            draw_count_ring(fighter);
        } else if (const std::optional<float> alpha = impact_ring_alpha(impact)) {
            // The size is the life used up so far, so the ring widens by one step per call. While
            // a fighter is being counted out, the impact's life stands still.
            draw_impact_ring(fighter, static_cast<float>(ground_impact_idle_life - impact.life), *alpha);
            --impact.life;
        }
    }
}

void draw_floor_decal() {
    // The first loaded ground picture in slot order wins, and the return keeps the floor to one
    // decal.
    for (const player_texture_set& worn : player_textures) {
        if (worn.ground.isLoaded()) {
            set_color_id(color_white);
            worn.ground.drawFloorQuad({2, 0, floor_clearance}, 1, floor_blend::multiply);
            return;
        }
    }
}

void draw_grip_markers() {
    for (const player& fighter : fighters()) {
        for (const grip_hold& hold : fighter.holds) {
            // A hold without a joint grips nothing and has no anchor to ask for.
            if (hold.joint != nullptr) {
                draw_grip_marker(fighter, hinge_anchor(hold.joint));
            }
        }
    }
}

void draw_grip_markers_snapshot(int frame) {
    for (const player& fighter : fighters()) {
        for (int hand = 0; hand < hand_count; ++hand) {
            if (const std::optional<dvec3> anchor = snapshot_grip_anchor(frame, fighter.slot, hand)) {
                draw_grip_marker(fighter, *anchor);
            }
        }
    }
}

void draw_keyframe_markers() {
    set_color_id(color_blue);
    for (const camera_keyframe& keyframe : camera_keyframes()) {
        draw_ball(to_dvec3(keyframe.pose.eye), ball);
    }
    // Looks at frames 0, 2, 4 and so on; those without a stored pose get no ball.
    for (int frame = 0; frame < max_camera_frames; frame += 2) {
        if (const std::optional<camera_pose> pose = camera_frame_get(frame)) {
            const bool is_now = frame == world.match_frame;
            set_color_id(is_now ? color_black : color_red);
            draw_ball(to_dvec3(pose->eye), is_now ? large_ball : small_ball);
        }
    }
}

void draw_target_cross() {
    constexpr double arm_length = 0.8;
    const dvec3 target = to_dvec3(camera_get_target());
    set_color_id(color_blue);
    draw_ball(target, small_ball);
    draw_line(target, {target.x, target.y, lowest_camera_height}, 1);
    // Each arm reaches 0.8 to both sides of the target, so the bars are 1.6 long.
    for (const dvec3 arm : {dvec3{arm_length, 0, 0}, dvec3{0, arm_length, 0}}) {
        draw_line(target - arm, target + arm, 1);
    }
}

void draw_joint_anchors() {
    for (int number = 0; number < max_env_joints; ++number) {
        // Numbers without a joint give null and are passed over, as are joints whose record hides
        // them.
        const EnvJoint* joint = get_env_joint(number);
        if (joint != nullptr && joint->record().visible != 0) {
            draw_joint_anchor(*joint);
        }
    }
}

} // namespace zv
