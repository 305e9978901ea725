// The larger paintings.
#pragma once

#include "pictures/canvas.h"

namespace zv::make_data {

// The title screen, from back to front: thrown ink, the cloth banner that the menus stand on, the
// emblem and the game's name. Each is centred on its sheet.
canvas paint_splat();
canvas paint_banner();
canvas paint_emblem();
canvas paint_wordmark();

// The default head, unrolled as the game wraps it around a sphere.
canvas paint_head();

} // namespace zv::make_data
