/*
 * Keeps the interface's pictures in one shared table, which is filled and emptied as a whole and
 * drawn by row number.
 */
#include "render/textures/named_textures.h"

#include "base/checks.h"

namespace zv {

void load_named_textures() {
    for (named_texture& row : named_textures) {
        // Starts from a new texture, so a second call reads the file again. A row whose file fails
        // gets a magenta tint, and the loop goes on.
        row.picture = texture::fromFile(named_texture_folder, row.name);
    }
}

void release_named_textures() {
    for (named_texture& row : named_textures) {
        row.picture.release();
    }
}

void draw_named_texture(int row, float x, float y) {
    if (is_index_of(row, named_textures)) {
        named_textures[row].picture.draw2D(x, y);
    }
}

void draw_named_texture_scaled(int row, float x, float y, float scale) {
    if (is_index_of(row, named_textures)) {
        named_textures[row].picture.drawScreen(x, y, scale, scale);
    }
}

void draw_named_texture_floor(int row, vec3 place, floor_blend blend) {
    if (is_index_of(row, named_textures)) {
        named_textures[row].picture.drawFloorQuad(place, 1, blend);
    }
}

} // namespace zv
