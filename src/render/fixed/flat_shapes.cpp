/*
 * Draws rings and square outlines in the scene, and rectangles and partial disks in window pixels.
 * The scene shapes change GL switches directly and end by turning lighting on where they turned it
 * off, whatever it was before. The window shapes leave that to an overlay_scope.
 */
#include "render/fixed/flat_shapes.h"

#include "render/draw_color.h"
#include "render/fixed/overlay.h"
#include "render/fixed/resources.h"
#include "render/shaded/frame.h"
#include "render/shaded/renderer.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

constexpr int ring_segments = 32;
constexpr float ring_texture_repeats = 16;

// More than shows on any screen, and few enough that no request stalls the frame.
constexpr int max_disk_loops = 256;

void draw_ring_strip(ring_radii radii) {
    glNormal3f(0, 0, 1);
    glBegin(GL_QUAD_STRIP);
    // The step past the last segment repeats the first position and closes the ring, with s at 16
    // instead of 0. That makes 33 pairs of vertices for 32 segments.
    for (int step = 0; step <= ring_segments; ++step) {
        const float around = fraction(step, ring_segments);
        const vec3 outward{std::sin(2 * pi_f * around), std::cos(2 * pi_f * around), 0};
        glTexCoord2f(around * ring_texture_repeats, 1);
        glVertex3fv((outward * radii.inner).data());
        glTexCoord2f(around * ring_texture_repeats, 0);
        glVertex3fv((outward * radii.outer).data());
    }
    glEnd();
}

} // namespace

void draw_flat_ring(vec3 centre, ring_radii radii, blending blend, const texture* picture) {
    const matrix_scope model_view;
    glTranslatef(centre.x, centre.y, centre.z);
    // The strip starts at +y, so this turn moves its texture seam to -x.
    glRotatef(90, 0, 0, 1);
    // Without culling the ring shows from below as well.
    glDisable(GL_CULL_FACE);
    if (shaders_active) {
        set_material_lit(draw_color);
    } else {
        glDisable(GL_LIGHTING);
    }
    glColor4fv(draw_color.data());
    set_blending(blend);
    // Without a picture, texture 0 is bound, so no earlier texture shows on the ring.
    enable_texture(picture != nullptr ? picture->glName() : 0);

    draw_ring_strip(radii);

    disable_texture();
    set_blending(blending::normal);
    glEnable(GL_CULL_FACE);
    glEnable(GL_LIGHTING);
}

void draw_square_outline(vec3 centre, float width, float side) {
    const float half = side / 2;
    if (shaders_active) {
        draw_square_frame(centre, half, width);
        return;
    }
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    set_blending(blending::normal);
    glColor4fv(draw_color.data());
    glBegin(GL_LINE_LOOP);
    // The corners go round in order, and the line loop joins the last to the first.
    for (const vec3 corner : {vec3{-1, -1, 0}, vec3{1, -1, 0}, vec3{1, 1, 0}, vec3{-1, 1, 0}}) {
        glVertex3fv((centre + corner * half).data());
    }
    glEnd();
    glEnable(GL_LIGHTING);
}

void draw_rect_2d(float x1, float y1, float x2, float y2) {
    const overlay_scope overlay(draw_color);
    glRectf(x1, y1, x2, y2);
}

void draw_partial_disk_2d(float x, float y, const disk_sector& sector, blending blend) {
    if (!fixed_resources.disk_quadric) {
        return;
    }
    // The scope loads the identity matrix, so it has to come before the translation.
    const overlay_scope overlay(draw_color);
    glTranslatef(x, y, 0);
    set_blending(blend);
    gluPartialDisk(fixed_resources.disk_quadric.get(), sector.radii.inner, sector.radii.outer, sector.slices,
                   std::min(sector.loops, max_disk_loops), sector.start, sector.sweep);
    // The scope saves only the enable switches, and the blend function is not among them, so it is
    // put back by hand.
    set_blending(blending::normal);
}

} // namespace zv
