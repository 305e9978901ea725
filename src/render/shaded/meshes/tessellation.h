// The unit shapes as triangles, counter-clockwise from outside. A level of detail is 1 or more.
#pragma once

#include "render/shaded/meshes/vertices.h"

namespace zv {

triangle_list sphere_triangles(int level);

// Its cylinder runs from z = -1 to z = 1.
triangle_list capsule_triangles(int level);

// The upper half of the sphere, closed by a disc.
triangle_list hemisphere_triangles(int level);

// The cube from -1 to 1, each face cut into that many cells along each edge.
triangle_list box_triangles(int cells);

// Laid out for a round picture of the sky with the zenith in its middle.
triangle_list sky_dome_triangles();

} // namespace zv
