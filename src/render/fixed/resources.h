// The display lists and textures that the fixed path draws with.
#pragma once

#include "render/gl_objects.h"

namespace zv {

// Every shape has unit size and is scaled by whoever draws it.
struct fixed_path_resources {
    // Spheres: an even one, a coarse one that is cut in half for joints, and one that can wear a texture.
    gl_display_list icosphere_list;
    gl_display_list sphere_list;
    gl_display_list uv_sphere_list;
    // Flat shapes that face +z.
    struct {
        gl_display_list coarse_disc;
        gl_display_list fine_disc;
        gl_display_list quad;
    } shape_lists;
    // The three pieces of a capsule.
    gl_display_list cylinder_list;
    gl_display_list hemisphere_top_list;
    gl_display_list hemisphere_bottom_list;

    gl_texture texgen_texture;
    gl_texture blood_sprite_texture;
    glu_quadric disk_quadric;
};

inline fixed_path_resources fixed_resources;

void create_fixed_resources();
void destroy_fixed_resources();

// Draws nothing for a list that has not been made.
void call_list(const gl_display_list& list);

} // namespace zv
