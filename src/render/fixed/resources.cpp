/*
 * Fills the shared fixed_resources with what the fixed path draws again and again: display lists
 * of unit shapes, two generated textures and a quadric for disks. create_fixed_resources() has to
 * run before anything is drawn from them, and destroy_fixed_resources() empties them all at once.
 */
#include "render/fixed/resources.h"

#include "render/fixed/geometry.h"
#include "render/textures/generated_images.h"
#include "render/textures/upload.h"

namespace zv {

namespace {

constexpr int coarse_sphere_divisions = 12;
constexpr int uv_sphere_divisions = 24;
constexpr int coarse_disc_segments = 8;
constexpr int fine_disc_segments = 24;

// GL_COMPILE records the calls that `draw` makes without drawing anything. The list keeps the
// vertex values themselves, so the vertices may be temporaries that are gone once it is compiled.
template <class Draw>
gl_display_list compile(Draw draw) {
    gl_display_list list = gl_display_list::create();
    glNewList(list.name(), GL_COMPILE);
    draw();
    glEndList();
    return list;
}

gl_display_list compile(GLenum primitive, std::span<const shape_vertex> vertices) {
    return compile([&] { draw_vertices(primitive, vertices); });
}

gl_display_list compile_coarse_sphere() {
    // Needed only while the list is recorded, so it can go when this function returns.
    const glu_quadric quadric(gluNewQuadric());
    return compile([&] { gluSphere(quadric.get(), 1, coarse_sphere_divisions, coarse_sphere_divisions); });
}

gl_display_list compile_uv_sphere() {
    return compile([] {
        // Each band is a strip of its own, and all 24 end up in one list.
        for (int band = 0; band < uv_sphere_divisions; ++band) {
            draw_vertices(GL_QUAD_STRIP, sphere_band(band, uv_sphere_divisions));
        }
    });
}

gl_display_list compile_cap(capsule_end end) {
    return compile([end] {
        for (int band = 0; band < capsule_cap_bands; ++band) {
            draw_vertices(GL_QUAD_STRIP, capsule_cap_band(end, band));
        }
    });
}

gl_display_list compile_quad() {
    // Maps texture coordinates from 0 to 1 onto positions from -1 to 1: s = 0.5 lies at x = 0.
    const auto corner = [](float s, float t) {
        return shape_vertex{{2 * s - 1, 2 * t - 1, 0}, {0, 0, 1}, s, t};
    };
    // Two counterclockwise triangles share the diagonal from corner(0, 0) to corner(1, 1), so the
    // quad faces +z.
    return compile(GL_TRIANGLES, std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(1, 1),
                                            corner(0, 1), corner(0, 0)});
}

void build_display_lists() {
    fixed_resources.icosphere_list = compile(GL_TRIANGLES, icosphere_triangles());
    fixed_resources.sphere_list = compile_coarse_sphere();
    fixed_resources.uv_sphere_list = compile_uv_sphere();
    fixed_resources.shape_lists.coarse_disc = compile(GL_TRIANGLE_FAN, disc_fan(coarse_disc_segments));
    fixed_resources.shape_lists.fine_disc = compile(GL_TRIANGLE_FAN, disc_fan(fine_disc_segments));
    fixed_resources.shape_lists.quad = compile_quad();
    fixed_resources.cylinder_list = compile(GL_QUAD_STRIP, capsule_tube());
    fixed_resources.hemisphere_top_list = compile_cap(capsule_end::top);
    fixed_resources.hemisphere_bottom_list = compile_cap(capsule_end::bottom);
}

void create_texgen_texture() {
    fixed_resources.texgen_texture = make_texture(rim_ramp_image(), texture_filter::mipmapped);
}

void create_blood_sprite_texture() {
    fixed_resources.blood_sprite_texture = make_texture(blood_sprite_image(), texture_filter::mipmapped);
}

} // namespace

void create_fixed_resources() {
    create_texgen_texture();
    create_blood_sprite_texture();
    build_display_lists();
    fixed_resources.disk_quadric.reset(gluNewQuadric());
    gluQuadricTexture(fixed_resources.disk_quadric.get(), GL_TRUE);
}

void destroy_fixed_resources() {
    // Assigning an empty value replaces every handle in one step, so a resource added to the
    // struct needs no line here. draw_partial_disk_2d() then finds no quadric and returns.
    fixed_resources = {};
}

void call_list(const gl_display_list& list) {
    // An empty handle, as before creation, draws nothing.
    if (list) {
        glCallList(list.name());
    }
}

} // namespace zv
