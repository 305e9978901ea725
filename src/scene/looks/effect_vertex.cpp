/*
 * Draws quads straight from the caller's vertices through GL's client arrays, and puts the array
 * state and the current colour back afterwards.
 */
#include "scene/looks/effect_vertex.h"

#include "render/gl.h"

namespace zv {

void draw_effect_quads(std::span<const effect_vertex> corners) {
    if (corners.empty()) {
        return;
    }
    // The three pointers lead into this first vertex, and the stride of a whole effect_vertex
    // takes GL on to the next.
    const effect_vertex& first = corners.front();
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(effect_vertex), &first.position);
    glColorPointer(4, GL_FLOAT, sizeof(effect_vertex), &first.color);
    glTexCoordPointer(2, GL_FLOAT, sizeof(effect_vertex), &first.u);
    // A colour array leaves the current colour undefined.
    glPushAttrib(GL_CURRENT_BIT);
    glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(corners.size()));
    glPopAttrib();
    glPopClientAttrib();
}

} // namespace zv
