// The four fonts and their glyphs, each rendered when it is first needed.
#pragma once

#include "render/gl_objects.h"
#include "render/textures/surface.h"

namespace zv {

// Font numbers, as scripts and markup give them. Any other number stands for the small font.
inline constexpr int font_big = 0;
inline constexpr int font_small = 1;
inline constexpr int font_medium = 2;
inline constexpr int font_misc = 3;
inline constexpr int font_count = 4;

// Opens every font; reports the first that fails.
bool init_font_ttf();
void free_font_ttf();

// 0 while the fonts are not open.
int font_line_height(int font);

// The widest advance among the glyphs rendered since the font was opened.
int font_widest_glyph(int font);

// The size of a font's drawn text over its point size.
float font_get_scale(int font);

// One character of one font: white, with its coverage as alpha.
struct glyph {
    // Null, like the texture, when the character could not be rendered.
    surface_ptr surface;
    gl_texture picture;
    int texture_width = 0;
    int texture_height = 0;
    // How far the picture reaches back under the character before, as the tail of a j does.
    int overhang = 0;
    // The advance.
    int width = 0;
};

// How far right of and below the pen a glyph's picture starts, which leaves filtering a clear border.
inline constexpr int glyph_inset = 1;

// A code that the cache has no cell for gives the question mark.
const glyph& glyph_get(int font, int code);

// How many glyphs have been rendered since the fonts were opened.
int glyphs_rendered();

} // namespace zv
