/*
 * Measures and draws text by taking pieces off its front until none is left. Each entry point
 * picks the rules that say which codes are markup, and measure or draw_glyphs applies them.
 * Centred and right-aligned text is measured first to find its x, then drawn like left-aligned
 * text. What the UTF-8 drawers show is decoded into a fixed buffer before it is drawn.
 */
#include "scene/text/text.h"

#include "base/text/utf16.h"
#include "render/fixed/draw_state.h"
#include "render/fixed/overlay.h"
#include "render/view.h"
#include "scene/text/pen.h"

#include <algorithm>

namespace zv {

namespace {

constexpr std::size_t decoded_capacity = 1024;

// With every flag false, each unit of the text is one character, so a '^' is measured or drawn as
// itself.
constexpr markup_rules no_markup;
constexpr markup_rules color_markup{.colors = true};
constexpr markup_rules measured_markup{.colors = true, .fonts = true};
constexpr markup_rules full_markup{.colors = true, .fonts = true, .glyph_codes = true};

// Adds up whole-pixel widths in the one font it was given. For "^05Hi", the first piece is a
// colour and adds 0, then H and i add their widths. An empty text gives 0.
template <class Char>
float measure(int font, std::basic_string_view<Char> text, const markup_rules& rules) {
    int width = 0;
    while (!text.empty()) {
        const text_piece piece = take_piece(text, rules);
        width += piece.kind == piece_kind::character ? glyph_get(font, piece.value).width : 0;
    }
    return static_cast<float>(width);
}

// Only the part of the texture that holds the glyph and its border is drawn.
void glyph_quad(const glyph& shown, float x, float y) {
    // A glyph without a picture draws nothing, but write_glyphs still moves on by its width.
    if (!shown.picture) {
        return;
    }
    // The same offsets serve as texels and as window pixels, so the picture is drawn at its own
    // size.
    const auto corner = [&](int across, int down) {
        glTexCoord2f(fraction(across, shown.texture_width), fraction(down, shown.texture_height));
        glVertex2f(x + static_cast<float>(across), y + static_cast<float>(down));
    };
    const int right = shown.surface->w + 2 * glyph_inset;
    const int bottom = shown.surface->h + 2 * glyph_inset;
    // The texture has to be bound here, because OpenGL does not allow glBindTexture between
    // glBegin and glEnd.
    glBindTexture(GL_TEXTURE_2D, shown.picture.name());
    glBegin(GL_QUADS);
    corner(0, 0);
    corner(0, bottom);
    corner(right, bottom);
    corner(right, 0);
    glEnd();
}

void glyph_draw(const glyph& shown, float x, float y) {
    const overlay_scope overlay(draw_color);
    enable_texture(0);
    glyph_quad(shown, x - static_cast<float>(shown.overhang), y);
    disable_texture();
}

// Renders the glyphs that are new, so that the font's widest counts them too. Gives the character count.
int prepare_glyphs(int font, std::string_view text) {
    // Without markup each pass takes one unit, so "a^1" counts as 3.
    int count = 0;
    for (; !text.empty(); ++count) {
        glyph_get(font, take_piece(text, no_markup).value);
    }
    return count;
}

// Unblended, the clear border of a glyph would wipe out the edges of its neighbours.
void replace_only_inked_pixels() {
    // The alpha test drops pixels whose alpha is exactly 0; all others overwrite what is there,
    // soft edges included.
    glDisable(GL_BLEND);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0);
}

template <class Char>
void draw_glyphs(int font, float x, float y, std::basic_string_view<Char> text, const markup_rules& rules,
                 text_blend blend = text_blend::on) {
    const overlay_scope overlay(draw_color);
    if (blend == text_blend::off) {
        replace_only_inked_pixels();
    }
    enable_texture(0);
    // The x that write_glyphs hands over already has the overhang taken off. Calling glyph_draw
    // here would take it off twice.
    write_glyphs(font, x, text, rules, [y](const glyph& next, float at) { glyph_quad(next, at, y); });
    disable_texture();
}

// In a window 800 wide, a text of 300 starts at 250. A text wider than the window gets a negative
// x and sticks out equally on both sides.
float centred_x(float width) {
    return (static_cast<float>(window_width()) - width) / 2;
}

// Where a text of this width starts so as to end a margin short of the window's right edge.
float right_aligned_x(float margin, float width) {
    // With a window of 800, a margin of 10 and a width of 300, the text starts at 490.
    return static_cast<float>(window_width()) - margin - width;
}

float right_aligned_x(int font, float margin, std::string_view text) {
    return right_aligned_x(margin, text_width(font, text));
}

} // namespace

void begin_2d() {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Bottom is the window height and top is 0, so y grows downwards.
    glOrtho(0, window_width(), window_height(), 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glEnable(GL_LIGHTING);
    glEnable(GL_BLEND);
}

// Pops what begin_2d pushed, so the two must be called in pairs. Only the matrices come back;
// lighting and blending stay enabled.
void end_2d() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

float text_width(int font, std::string_view text) {
    return measure(font, text, measured_markup);
}

float text_width_utf8(int font, std::string_view text) {
    // The decoded text is a temporary that lasts until the end of this statement. Its view must
    // not be kept any longer.
    return measure(font, to_fixed_utf16<decoded_capacity>(text).view(), measured_markup);
}

float text_width_w(int font, std::u16string_view text) {
    return measure(font, text, no_markup);
}

float text_centre_x(int font, std::string_view text) {
    return centred_x(text_width(font, text));
}

void text_draw(int font, float x, float y, std::string_view text) {
    draw_glyphs(font, x, y, text, color_markup);
}

void text_draw_right(int font, float margin, float y, std::string_view text) {
    text_draw(font, right_aligned_x(font, margin, text), y, text);
}

void text_draw_centered(int font, float y, std::string_view text) {
    text_draw_centered_offset(font, y, text, 0);
}

void text_draw_centered_offset(int font, float y, std::string_view text, float dx) {
    text_draw(font, text_centre_x(font, text) + dx, y, text);
}

void text_draw_monospaced(int font, float y, std::string_view text) {
    // This has to come before the widest glyph is read, or a new wide glyph would not fit the
    // cell.
    const int count = prepare_glyphs(font, text);
    const int cell = font_widest_glyph(font);
    // Five characters in cells of 12 in a window of 800 start at 400 - 30 = 370. Each glyph then
    // starts at the left of its cell.
    int x = window_width() / 2 - cell * count / 2;
    while (!text.empty()) {
        glyph_draw(glyph_get(font, take_piece(text, no_markup).value), static_cast<float>(x), y);
        x += cell;
    }
}

void text_draw_aligned(int font, text_side side, float distance, float y, std::string_view text) {
    text_draw(font, side == text_side::left ? distance : right_aligned_x(font, distance, text), y, text);
}

void text_draw_bold(float x, float y, std::string_view text, text_weight weight) {
    text_draw(font_small, x, y, text);
    if (weight == text_weight::bold) {
        text_draw(font_small, x + 1, y, text);
    }
}

void text_draw_wide(int font, float x, float y, std::u16string_view text) {
    draw_glyphs(font, x, y, text, wide_markup);
}

void text_draw_small_w(float x, float y, std::u16string_view text, text_blend blend) {
    draw_glyphs(font_small, x, y, text, wide_markup, blend);
}

void text_draw_utf8_colored(int font, float x, float y, std::string_view text) {
    text_draw_wide(font, x, y, to_fixed_utf16<decoded_capacity>(text).view());
}

void text_draw_utf8_colored_right(int font, float margin, float y, std::string_view text) {
    // Kept in a local because both the measuring and the drawing need the view. Both use
    // wide_markup, so colour codes and byte order marks take no room in either.
    const auto decoded = to_fixed_utf16<decoded_capacity>(text);
    text_draw_wide(font, right_aligned_x(margin, measure(font, decoded.view(), wide_markup)), y,
                   decoded.view());
}

void text_draw_w(int font, float x, float y, std::u16string_view text) {
    draw_glyphs(font, x, y, text, full_markup);
}

void text_draw_utf8(int font, float x, float y, std::string_view text) {
    text_draw_w(font, x, y, to_fixed_utf16<decoded_capacity>(text).view());
}

void text_draw_utf8_right(int font, float margin, float y, std::string_view text) {
    text_draw_utf8(font, right_aligned_x(font, margin, text), y, text);
}

} // namespace zv
