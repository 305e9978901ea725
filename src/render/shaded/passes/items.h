// Drawing one item of the draw list with the program in use.
#pragma once

#include "render/shaded/draw_list.h"
#include "render/shaded/passes/floor_plane.h"
#include "render/shaded/programs/shader_program.h"

namespace zv {

// Whether an item is to be drawn with its colour texture.
bool has_picture(const draw_item& item);

// Puts that texture, if there is one, on unit 0.
void bind_picture(const draw_item& item);

// Draws an item with its colour tinted. The reflection takes the coarser mesh.
void draw_item_surface(const shader_program& program, const draw_item& item, rgba tint,
                       floor_side side = floor_side::above);

// Draws the mesh that an item's shadow volume is stretched from.
void draw_item_volume(const shader_program& program, const draw_item& item, floor_side side);

// Draws only the faces of that mesh, without the quads along its edges.
void draw_item_faces(const shader_program& program, const draw_item& item);

template <typename Visitor>
void for_each_opaque_item(Visitor visit) {
    for (const draw_item& item : draw_list()) {
        if (!item.translucent()) {
            visit(item);
        }
    }
}

} // namespace zv
