#include "scene/primitives/fixed_primitives.h"

#include "render/draw_color.h"
#include "render/fixed/bump_mesh.h"
#include "render/fixed/resources.h"
#include "render/fixed/solids.h"
#include "render/fixed/transforms.h"
#include "render/view.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <variant>

namespace zv {

namespace {

// Texels fainter than this share of the draw colour's alpha are holes.
constexpr float hole_alpha_share = 0.5f;

// Draws in a body's frame while it lives.
class pose_scope {
public:
    explicit pose_scope(const primitive_pose& pose) { push_body_transform(pose.position, pose.rotation); }
    ~pose_scope() { glPopMatrix(); }
    pose_scope(const pose_scope&) = delete;
    pose_scope& operator=(const pose_scope&) = delete;
};

bool is_opaque() {
    return draw_color.a == 1;
}

GLuint name_of(const texture* picture) {
    return is_loaded(picture) ? picture->glName() : 0;
}

bool is_bump_mapped(const surface_textures& textures) {
    return bump_mapping() && is_loaded(textures.bump);
}

bump_textures names_of(const surface_textures& textures) {
    return {.color = name_of(textures.color), .bump = name_of(textures.bump)};
}

void begin_solid() {
    set_lit_draw_state();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_NORMALIZE);
    glShadeModel(GL_SMOOTH);
}

void end_solid() {
    glDisable(GL_NORMALIZE);
    glShadeModel(GL_FLAT);
}

void begin_texture(const texture* picture) {
    set_blending(blending::normal);
    if (is_opaque()) {
        glDisable(GL_BLEND);
    }
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, draw_color.a * hole_alpha_share);
    enable_texture(name_of(picture));
}

void end_texture() {
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
}

// The three solids. Each knows how to draw its surface, its bump-mapped mesh, and its surface for the rim.

struct box {
    vec3 sides;

    bool glossy() const { return true; }
    void draw() const { draw_box_quads(sides); }
    void draw_bumps(const primitive_pose& pose, bump_textures textures) const {
        draw_bump_box(pose, sides, textures);
    }
    void draw_rim(const Matrix3&, vec3) const { draw(); }
};

struct sphere {
    float radius;
    bool textured;

    const gl_display_list& list() const {
        return textured ? fixed_resources.uv_sphere_list : fixed_resources.icosphere_list;
    }
    // A face stays readable on a matt head.
    bool glossy() const { return !textured; }
    void draw() const { draw_list_scaled(list(), radius); }
    void draw_bumps(const primitive_pose& pose, bump_textures textures) const {
        draw_bump_sphere(pose, radius, textures);
    }
    void draw_rim(const Matrix3& rotation, vec3 toward_eye) const {
        draw_sphere_texgen(list(), rotation, radius, toward_eye);
    }
};

struct capsule {
    float length;
    float radius;

    bool glossy() const { return true; }
    void draw() const { draw_capsule_lists(length, radius); }
    void draw_bumps(const primitive_pose& pose, bump_textures textures) const {
        draw_bump_capsule(pose, length, radius, textures);
    }
    void draw_rim(const Matrix3& rotation, vec3 toward_eye) const {
        draw_capsule_texgen(rotation, length, radius, toward_eye);
    }
};

// A solid whose rim waits for the end of its batch.
struct pending_rim {
    std::variant<box, sphere, capsule> solid;
    primitive_pose pose;
};
constexpr int max_pending_rims = 256;

// Whether a solid_batch lives, whether its shadow state is on, and the rims that wait.
bool batching = false;
bool in_batched_shadow = false;
std::array<pending_rim, max_pending_rims> pending_rims;
int pending_rim_count = 0;

// In a batch the shadows keep their state from one to the next; the colour is set again for each.
void begin_shadow() {
    begin_planar_shadow();
    in_batched_shadow = batching;
}

void end_shadow() {
    if (!batching) {
        end_planar_shadow();
    }
}

void leave_batched_shadow() {
    if (in_batched_shadow) {
        end_planar_shadow();
        in_batched_shadow = false;
    }
}

template <class Solid>
void draw_flattened(const Solid& solid, const primitive_pose& pose) {
    begin_shadow();
    push_planar_shadow();
    push_body_transform(pose.position, pose.rotation);
    solid.draw();
    glPopMatrix();
    glPopMatrix();
    end_shadow();
}

template <class Solid>
void draw_surface(const Solid& solid, const primitive_pose& pose, bool bump_mapped,
                  const surface_textures& textures) {
    const pose_scope placed(pose);
    if (bump_mapped) {
        solid.draw_bumps(pose, names_of(textures));
        return;
    }
    if (is_opaque() && solid.glossy()) {
        set_material_shiny(draw_color);
    }
    solid.draw();
}

vec3 eye_seen_from(const primitive_pose& pose) {
    return normalize_vec3_safe(view.eye - pose.position);
}

// Between begin_rim_light and end_rim_light, with the light placed for this solid.
template <class Solid>
void draw_rim(const Solid& solid, const primitive_pose& pose, vec3 toward_eye) {
    push_body_transform(pose.position, pose.rotation);
    solid.draw_rim(pose.rotation, toward_eye);
    glPopMatrix();
}

// The rim of whichever of the three solids it belongs to.
void draw_pending_rim(const pending_rim& rim, vec3 toward_eye) {
    const auto draw_if = [&]<class Solid>(const Solid* solid) {
        if (solid != nullptr) {
            draw_rim(*solid, rim.pose, toward_eye);
        }
    };
    draw_if(std::get_if<box>(&rim.solid));
    draw_if(std::get_if<sphere>(&rim.solid));
    draw_if(std::get_if<capsule>(&rim.solid));
}

void light_pending_rims() {
    if (pending_rim_count == 0) {
        return;
    }
    begin_solid();
    begin_rim_light(eye_seen_from(pending_rims[0].pose));
    for (const pending_rim& rim : std::span(pending_rims).first(pending_rim_count)) {
        const vec3 toward_eye = eye_seen_from(rim.pose);
        point_light_from(toward_eye);
        draw_pending_rim(rim, toward_eye);
    }
    end_rim_light();
    end_solid();
    pending_rim_count = 0;
}

template <class Solid>
void light_rim(const Solid& solid, const primitive_pose& pose) {
    if (!batching) {
        const vec3 toward_eye = eye_seen_from(pose);
        begin_rim_light(toward_eye);
        draw_rim(solid, pose, toward_eye);
        end_rim_light();
        return;
    }
    if (pending_rim_count == max_pending_rims) {
        light_pending_rims();
    }
    pending_rims[pending_rim_count++] = {solid, pose};
}

template <class Solid>
void draw_solid(const Solid& solid, const primitive_pose& pose, draw_kind kind,
                const surface_textures& textures) {
    leave_batched_shadow();
    if (batching && !is_opaque()) {
        // What shows through must be drawn over the rims behind it.
        light_pending_rims();
    }
    const bool textured = kind == draw_kind::textured;
    const bool bump_mapped = textured && is_bump_mapped(textures);
    begin_solid();
    if (textured) {
        begin_texture(textures.color);
    }
    draw_surface(solid, pose, bump_mapped, textures);
    if (textured) {
        end_texture();
    }
    if (is_opaque() && !bump_mapped) {
        light_rim(solid, pose);
    }
    end_solid();
}

void draw_facing_disc(vec3 position, float radius) {
    leave_batched_shadow();
    const pose_scope placed({camera_facing_rotation(), position});
    set_blending(blending::normal);
    glDepthMask(GL_TRUE);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glColor4fv(draw_color.data());
    draw_list_scaled(fixed_resources.shape_lists.coarse_disc, radius);
    glEnable(GL_LIGHTING);
}

// Which half of a sphere stands for a hinge axis, and how the drawn shape is turned, in the body's frame.
struct hemisphere_cut {
    vec3 kept;          // the plane through the centre that keeps the half on this side
    float turn_degrees; // about turn_axis
    vec3 turn_axis;
    bool cap_faces_back; // the cap is turned the other way about x
};

// Nothing for no axis, which keeps the whole sphere.
std::optional<hemisphere_cut> cut_for(vec3 axis) {
    constexpr vec3 x_axis{1, 0, 0};
    constexpr vec3 y_axis{0, 1, 0};
    if (axis.y != 0) {
        return axis.y < 0 ? hemisphere_cut{{0, 0, 1}, 90, x_axis, false}
                          : hemisphere_cut{{0, 0, -1}, -90, x_axis, false};
    }
    if (axis.z != 0) {
        return axis.z < 0 ? hemisphere_cut{{0, -1, 0}, 180, x_axis, false}
                          : hemisphere_cut{{0, 1, 0}, 0, x_axis, false};
    }
    if (axis.x != 0) {
        return axis.x < 0 ? hemisphere_cut{{0, 1, 0}, 90, y_axis, false}
                          : hemisphere_cut{{0, -1, 0}, 90, y_axis, true};
    }
    return std::nullopt;
}

void turn(const hemisphere_cut& cut) {
    glRotatef(cut.turn_degrees, cut.turn_axis.x, cut.turn_axis.y, cut.turn_axis.z);
}

void keep_half(const hemisphere_cut& cut) {
    const double plane[] = {cut.kept.x, cut.kept.y, cut.kept.z, 0};
    glClipPlane(GL_CLIP_PLANE0, plane);
    glEnable(GL_CLIP_PLANE0);
}

// The cap disc lies in the plane of the cut once it is turned with the shape.
void close_cut(const hemisphere_cut& cut, float radius) {
    constexpr float cap_turn_degrees = 90;
    glRotatef(cut.cap_faces_back ? -cap_turn_degrees : cap_turn_degrees, 1, 0, 0);
    draw_list_scaled(fixed_resources.shape_lists.fine_disc, radius);
}

// A bare sphere is faceted; a textured one is smooth.
void draw_whole_sphere(const primitive_pose& pose, float radius, const surface_textures& textures) {
    if (is_bump_mapped(textures)) {
        draw_bump_sphere(pose, radius, names_of(textures));
    } else if (is_loaded(textures.color)) {
        glShadeModel(GL_SMOOTH);
        textures.color->bind();
        draw_list_scaled(fixed_resources.uv_sphere_list, radius);
    } else {
        draw_list_scaled(fixed_resources.sphere_list, radius);
    }
}

} // namespace

solid_batch::solid_batch() {
    batching = true;
}

solid_batch::~solid_batch() {
    leave_batched_shadow();
    light_pending_rims();
    batching = false;
}

void draw_prim_box(const primitive_pose& pose, vec3 sides, draw_kind kind, const surface_textures& textures) {
    if (kind == draw_kind::shadow) {
        draw_flattened(box{sides}, pose);
    } else {
        draw_solid(box{sides}, pose, kind, textures);
    }
}

void draw_prim_sphere(const primitive_pose& pose, float radius, draw_kind kind,
                      const surface_textures& textures) {
    if (kind == draw_kind::shadow) {
        begin_shadow();
        draw_sphere_shadow(pose.position, radius);
        end_shadow();
    } else if (kind == draw_kind::disc) {
        draw_facing_disc(pose.position, radius);
    } else {
        draw_solid(sphere{radius, kind == draw_kind::textured}, pose, kind, textures);
    }
}

void draw_prim_capsule(const primitive_pose& pose, float length, float radius, draw_kind kind,
                       const surface_textures& textures) {
    if (kind == draw_kind::shadow) {
        draw_flattened(capsule{length, radius}, pose);
    } else {
        draw_solid(capsule{length, radius}, pose, kind, textures);
    }
}

void draw_prim_hemisphere(const primitive_pose& pose, float radius, vec3 axis, hemisphere_cap cap,
                          const surface_textures& textures) {
    leave_batched_shadow();
    const pose_scope placed(pose);
    const std::optional<hemisphere_cut> cut = cut_for(axis);
    // A bare sphere turns with its cap; a texture stays put on the body, and only the cap turns.
    const bool bare = !is_bump_mapped(textures) && !is_loaded(textures.color);
    begin_solid();
    glShadeModel(GL_FLAT);
    glDisable(GL_CULL_FACE);
    if (cut) {
        keep_half(*cut);
        if (bare) {
            turn(*cut);
        }
    }
    draw_whole_sphere(pose, radius, textures);
    glDisable(GL_CLIP_PLANE0);
    if (cut) {
        if (!bare) {
            turn(*cut);
        }
        if (cap == hemisphere_cap::closed) {
            close_cut(*cut, radius);
        }
    }
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    end_solid();
}

} // namespace zv
