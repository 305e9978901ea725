/*
 * Writes the present frame as scene description text, one macro call per line. pov_write_frame
 * sets the order: camera, blood inside a blob block, joints, bodies, environment objects and
 * ground impacts. The line builders read the live physics geoms and the fighters' colours and
 * share the helpers that format vectors, rotations and velocities. Nothing in the world is
 * changed, and the text is returned to the caller.
 */
#include "scene/export/pov_frame.h"

#include "base/colors.h"
#include "base/format.h"
#include "game/fighter/joint_control.h"
#include "game/physics/blood.h"
#include "game/physics/bodies.h"
#include "game/physics/env_objects.h"
#include "game/state/world_state.h"
#include "scene/camera/camera.h"
#include "scene/world/bruises.h"
#include "scene/world/fighters.h"
#include "scene/world/markers.h"

#include <ode/ode.h>

namespace zv {

namespace {

// Works for float and double vectors alike, as a float passed to a variadic function is promoted
// to double, which %f expects.
template <typename T>
std::string triple(basic_vec3<T> v, const char* gap = ", ") {
    return string_printf("%f%s%f%s%f", v.x, gap, v.y, gap, v.z);
}

// The geom must be attached to a body, since the velocities belong to the body. Environment
// objects are written without them.
std::string velocities(dGeomID geom) {
    const dBodyID body = dGeomGetBody(geom);
    return triple(body_linear_vel(body)) + ", " + triple(body_angular_vel(body));
}

std::string rotation_rows(dGeomID geom, const char* gap) {
    const mat34 rotation = geom_world_rotation(geom);
    // The rows start at 0, 4 and 8 because each is stored with a fourth element, which is left out
    // here.
    return triple(dvec3::from(&rotation[0])) + gap + triple(dvec3::from(&rotation[4])) + gap +
           triple(dvec3::from(&rotation[8]));
}

// The measures, the rotation and the position, which bodies and objects share.
std::string form_and_pose(dGeomID geom) {
    // The shape decides how many measures come first: three sides for a box, two numbers for a
    // capsule and one for a sphere. The macro that receives them has to match.
    const auto [kind, sides] = shape_of(geom);
    const dvec3 position = geom_world_pos(geom);
    if (kind == shape_kind::box) {
        return triple(sides) + ",    " + rotation_rows(geom, ",   ") + ",   " + triple(position, ",  ");
    }
    const std::string measures = kind == shape_kind::capsule ? string_printf("%f, %f", sides.x, sides.y)
                                                             : string_printf("%f", sides.x);
    return measures + ",  " + rotation_rows(geom, ",  ") + ",  " + triple(position);
}

// Leaves the call open after the velocities; blood_line and joint_line add the colour and the
// closing bracket.
std::string ball_line(const char* macro, dGeomID geom, double radius) {
    return string_printf("%s (%s, %f, %s, ", macro, triple(geom_world_pos(geom)).c_str(), radius,
                         velocities(geom).c_str());
}

std::string blood_line(const blood_drop& drop) {
    const vec3 color = color_get_rgb_or(players[drop.player].customs.blood_color, color_blood);
    return ball_line("Blood", drop.geom, drop.size) +
           string_printf("%.2f, %.2f, %.2f)\n", color.x, color.y, color.z);
}

int joint_color_id(const player& fighter, int joint) {
    const player_customs& looks = fighter.customs;
    // During a replay the colours come from a separate set. Otherwise a joint on hold shows its
    // force colour and a joint in another state its relax colour.
    if (game.replay_mode == replay_state::playing) {
        return looks.replay_colors[joint];
    }
    return joint_get_state(fighter, joint) == motor_state::hold ? shown_force_color(looks, joint)
                                                                : looks.relax_colors[joint];
}

std::string joint_line(const player& fighter, int joint) {
    const dGeomID geom = fighter.joint_geoms[joint];
    const vec3 color = color_get_rgb_or(joint_color_id(fighter, joint), color_white);
    // For the joint's sphere, the first measure is the radius.
    return ball_line("Joint", geom, shape_of(geom).sides.x) +
           string_printf("%.1f, %.1f, %.1f)// %s\n", color.x, color.y, color.z, joint_name(joint));
}

// Textures are not exported, so a gradient becomes one colour.
vec3 exported_body_color(const player& fighter, int body) {
    constexpr float second_color_share = 0.4f;
    const player_customs& looks = fighter.customs;
    const int first = looks.gradient_colors1[body];
    const int second = looks.gradient_colors2[body];
    const bool has_gradient = first != color_none || second != color_none;
    // A bruise goes before all other colours, so it shows on a part with a gradient too.
    if (bruise_amount(fighter.slot, body) > 0) {
        return reddened_body_color(fighter, body);
    }
    // Off the torso a gradient is mixed from 60% of the first colour and 40% of the second, and a
    // part without one is white. On the torso a gradient selects the part's own body colour
    // instead.
    if (!is_torso(body)) {
        return has_gradient ? lerp(color_get_rgb(first), color_get_rgb(second), second_color_share)
                            : color_get_rgb(color_white);
    }
    if (has_gradient) {
        return color_get_rgb(looks.body_colors[body]);
    }
    // The chest takes the colour set for the breast; the other torso parts pass color_none and so
    // end up with the fighter's colour.
    return color_get_rgb_or(body == body_chest ? looks.body_colors[body_breast] : color_none, fighter.color);
}

std::string body_line(const player& fighter, int body) {
    const dGeomID geom = fighter.body_geoms[body];
    const vec3 color = exported_body_color(fighter, body);
    std::string line;
    switch (shape_of(geom).kind) {
    case shape_kind::sphere:
        line = "BodySphere (" + triple(color, " , ") + ", " + form_and_pose(geom) + ", ";
        break;
    case shape_kind::box:
        line = "Body (" + triple(color) + ",  " + form_and_pose(geom) + ", ";
        break;
    case shape_kind::capsule:
        line = "BodyCapsule (" + triple(color) + ",  " + form_and_pose(geom) + ",  ";
        break;
    }
    return line + velocities(geom) + ") //" + body_name(body) + " sides, pos, rot, vel, angvel\n";
}

std::string object_line(const EnvObject& object, int number) {
    // Indexed by the value of shape_kind, so the names must stay in the order of that enum.
    constexpr std::array macro_by_shape{"EnvSphere", "EnvBox", "EnvCapsule"};
    const rgba color = object.record().color;
    // Transparency is written in place of opacity: an alpha of 0.25 becomes 0.75.
    return string_printf("%s (%s, %f,  %s) //env %i sides, pos, rot\n",
                         macro_by_shape[static_cast<int>(shape_of(object.geom()).kind)],
                         triple(color.rgb()).c_str(), 1 - color.a, form_and_pose(object.geom()).c_str(),
                         number);
}

std::string impact_line(const ground_impact& impact, float alpha) {
    constexpr double growth_per_frame = 0.2;
    // The ring widens as life falls below the idle value: 10 below it gives a radius of 2.
    const double radius = (ground_impact_idle_life - impact.life) * growth_per_frame;
    return string_printf("Impact (%f, %f, %f, %f, %f, %s, %f) // DQ impact, pos3, radius, time, r, g, b, a\n",
                         impact.position.x, impact.position.y, floor_clearance, radius,
                         static_cast<double>(impact.life), triple(color_get_rgb(impact.color_id)).c_str(),
                         alpha);
}

// Writes all the lines of one fighter before the next. The callback receives an index from 0 to
// count - 1, so count must match the kind of part that it describes.
std::string fighter_lines(std::string (*line)(const player&, int), int count) {
    std::string text;
    for (const player& fighter : fighters()) {
        for (int i = 0; i < count; ++i) {
            text += line(fighter, i);
        }
    }
    return text;
}

} // namespace

std::string pov_write_frame() {
    std::string text = "Camera(" + triple(camera_get_eye()) + ",  " + triple(camera_get_target()) + ")\n";
    // The block is written even when there are no drops, and is then empty.
    text += "blob {\n";
    for (const blood_drop& drop : blood_drops) {
        text += blood_line(drop);
    }
    text += "}\n";
    text += fighter_lines(joint_line, joint_count);
    text += fighter_lines(body_line, body_count);
    for (int number = 0; number < max_env_objects; ++number) {
        // Unused numbers are skipped but not closed up, so the number in the text is the object's
        // own.
        if (const EnvObject* object = get_env_obj(number)) {
            text += object_line(*object, number);
        }
    }
    for (const player& fighter : fighters()) {
        // An impact without a ring to show has no alpha and gets no line.
        if (const std::optional<float> alpha = impact_ring_alpha(ground_impacts[fighter.slot])) {
            text += impact_line(ground_impacts[fighter.slot], *alpha);
        }
    }
    return text;
}

} // namespace zv
