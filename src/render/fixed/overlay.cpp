/*
 * Prepares GL for drawing in window pixels and draws textured rectangles there.
 */
#include "render/fixed/overlay.h"

#include "render/fixed/draw_state.h"

namespace zv {

// The members are constructed before this body runs, so the switches are saved before any is
// turned off.
overlay_scope::overlay_scope(rgba color) {
    for (const GLenum feature : {GL_LIGHTING, GL_DEPTH_TEST, GL_CULL_FACE, GL_ALPHA_TEST, GL_TEXTURE_2D,
                                 GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T}) {
        glDisable(feature);
    }
    set_blending(blending::normal);
    glLoadIdentity();
    glColor4fv(color.data());
}

void draw_textured_rect(GLuint picture, const window_rect& area, row_order rows) {
    const auto corner = [&](float across, float down) {
        // With bottom_first the upper edge, down = 0, takes t = 1.
        glTexCoord2f(across, rows == row_order::top_first ? down : 1 - down);
        glVertex2f(area.x + across * area.width, area.y + down * area.height);
    };
    enable_texture(picture);
    glBegin(GL_QUADS);
    corner(0, 0);
    corner(0, 1);
    corner(1, 1);
    corner(1, 0);
    glEnd();
    disable_texture();
}

} // namespace zv
