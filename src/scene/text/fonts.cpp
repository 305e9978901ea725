/*
 * Keeps the open fonts and a cache of their glyphs, filled one character at a time as glyph_get is
 * asked for them. A miss renders the character with SDL_ttf, measures it and uploads a padded copy
 * as a texture; later calls return the same cell. The fonts must be opened by init_font_ttf first,
 * and free_font_ttf drops fonts and glyphs together.
 */
#include "scene/text/fonts.h"

#include "base/checks.h"
#include "base/format.h"
#include "render/textures/upload.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace zv {

namespace {

constexpr int glyph_cells = 1200;
// A fading font loses this share of its opacity over the height of a glyph's texture.
constexpr float fade_share = 0.5f;

struct font_def {
    const char* file;
    int point_size;
    bool fades;
    texture_filter filter;
    float scale = 1;
};

constexpr std::array<font_def, font_count> font_table{{
    {"data/fonts/zorvadin.ttf", 58, true, texture_filter::nearest},
    {"data/fonts/ascii.ttf", 15, false, texture_filter::linear},
    {"data/fonts/zorvadin.ttf", 24, false, texture_filter::linear},
    {"data/fonts/misc.ttf", 36, true, texture_filter::linear},
}};

struct font_closer {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

// An open font and the glyphs rendered from it so far.
struct font_ttf {
    std::unique_ptr<TTF_Font, font_closer> handle;
    int line_height = 0;
    int widest_glyph = 0;
    // Indexed by character code. An empty cell has not been tried yet; a filled one may still hold
    // a glyph without a surface.
    std::array<std::optional<glyph>, glyph_cells> cells;
};

std::array<font_ttf, font_count> fonts;

// Keeps every lookup inside the tables: font 7, say, is read as font_small.
int known_font(int font) {
    return is_index_of(font, font_table) ? font : font_small;
}

// The glyph inside a clear border, on a surface whose sides are powers of two.
gl_texture upload_glyph(const glyph& rendered, const font_def& font) {
    const surface_ptr padded = make_rgba_surface(rendered.texture_width, rendered.texture_height);
    if (!padded) {
        return {};
    }
    surface_stamp(*rendered.surface, *padded, glyph_inset, glyph_inset);
    // The fade is applied to the padded copy alone, so the glyph's own surface, which the chat's
    // surface cache stamps from, stays unfaded.
    if (font.fades) {
        surface_fade_alpha(*padded, fade_share);
    }
    gl_texture picture = gl_texture::create();
    surface_to_texture(*padded, picture.name());
    set_texture_filter(font.filter);
    return picture;
}

glyph glyph_render(int font, int code) {
    constexpr SDL_Color white{full_channel, full_channel, full_channel, 0};
    const Uint16 text[] = {static_cast<Uint16>(code), 0};
    glyph rendered{surface_ptr(TTF_RenderUNICODE_Blended(fonts[font].handle.get(), text, white))};
    if (!rendered.surface) {
        print_error("%s\n", SDL_GetError());
        return rendered;
    }
    int left_edge = 0;
    TTF_GlyphMetrics(fonts[font].handle.get(), text[0], &left_edge, nullptr, nullptr, nullptr, nullptr);
    // A left edge of -2 on a surface 12 wide gives an overhang of 2 and an advance of 10; a left
    // edge of zero or more gives no overhang.
    rendered.overhang = std::max(-left_edge, 0);
    rendered.width = rendered.surface->w - rendered.overhang;
    rendered.texture_width = next_pow2(rendered.surface->w + glyph_inset);
    rendered.texture_height = next_pow2(rendered.surface->h + glyph_inset);
    // Comes last because the upload reads the surface and both texture sizes set above.
    rendered.picture = upload_glyph(rendered, font_table[font]);
    return rendered;
}

} // namespace

bool init_font_ttf() {
    // TTF_Init counts its calls, so it is skipped when the library is already up; free_font_ttf
    // quits only once.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        print_error("SDL_ttf Init failed %s\n", SDL_GetError());
    }
    for (int font = 0; font < font_count; ++font) {
        font_ttf& opened = fonts[font];
        opened.handle.reset(TTF_OpenFont(font_table[font].file, font_table[font].point_size));
        if (!opened.handle) {
            print_error("init_font_ttf: Error with loading font %i\n", font);
            return false;
        }
        TTF_SizeText(opened.handle.get(), "A", nullptr, &opened.line_height);
    }
    return true;
}

void free_font_ttf() {
    // Fonts must be closed before TTF_Quit shuts the library down. This also empties the cells,
    // which ends the life of every reference that glyph_get returned.
    for (font_ttf& font : fonts) {
        font = {};
    }
    if (TTF_WasInit() != 0) {
        TTF_Quit();
    }
}

int font_line_height(int font) {
    return fonts[known_font(font)].line_height;
}

int font_widest_glyph(int font) {
    return fonts[known_font(font)].widest_glyph;
}

float font_get_scale(int font) {
    return font_table[known_font(font)].scale;
}

const glyph& glyph_get(int font, int code) {
    static const glyph blank;
    font = known_font(font);
    // Tested before a cell is touched, so asking too early caches nothing and the character can
    // still be rendered once the font is open.
    if (!fonts[font].handle) {
        return blank;
    }
    code = is_index(code, glyph_cells) ? code : '?';
    std::optional<glyph>& cell = fonts[font].cells[code];
    if (!cell) {
        // A failed rendering fills the cell too, so its error is printed once and not at every
        // draw.
        cell = glyph_render(font, code);
        fonts[font].widest_glyph = std::max(fonts[font].widest_glyph, cell->width);
    }
    return *cell;
}

int glyphs_rendered() {
    int count = 0;
    for (const font_ttf& font : fonts) {
        count += static_cast<int>(
            std::ranges::count_if(font.cells, [](const auto& cell) { return cell.has_value(); }));
    }
    return count;
}

} // namespace zv
