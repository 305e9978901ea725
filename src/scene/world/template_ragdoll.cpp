/*
 * Draws a fighter from its templates alone, with joints as spheres and bodies as shapes, so it
 * needs no physics bodies and leaves the fighters of the match untouched.
 */
#include "scene/world/template_ragdoll.h"

#include "base/colors.h"
#include "game/state/templates.h"
#include "render/draw_color.h"
#include "scene/world/fighters.h"

namespace zv {

namespace {

void draw_template_ragdoll(const fighter_template& fighter) {
    set_color_id(color_grey);
    for (const joint_template& joint : fighter.joints) {
        draw_prim_sphere_d({to_dvec3(joint.anchor)}, joint.radius);
    }
    for (const body_template& body : fighter.bodies) {
        // The pose is given only a position, so the template's bodies are drawn without a turn of
        // their own.
        draw_shape({to_dvec3(body.pos)}, {body.shape, to_dvec3(body.sides)}, draw_kind::plain);
    }
}

} // namespace

void draw_scaled_ragdoll(float a, float b, float c) {
    draw_template_ragdoll(scale_body_templates(a, b, c));
}

} // namespace zv
