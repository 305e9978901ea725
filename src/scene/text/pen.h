// The one walk over a text that every way of drawing it shares.
#pragma once

#include "render/draw_color.h"
#include "scene/text/fonts.h"
#include "scene/text/markup.h"

namespace zv {

// The markup of chat lines and other UTF-16 text that users write.
inline constexpr markup_rules wide_markup{.colors = true, .skips_byte_order_marks = true};

// Hands each glyph and the x of its picture to `put`; the markup changes the draw colour and the font.
template <class Char, class Put>
void write_glyphs(int font, float x, std::basic_string_view<Char> text, const markup_rules& rules, Put put) {
    while (!text.empty()) {
        const text_piece piece = take_piece(text, rules);
        if (piece.kind == piece_kind::color) {
            set_color_id(piece.value);
        } else if (piece.kind == piece_kind::font && piece.value != font_big && piece.value < font_count) {
            font = piece.value;
        } else if (piece.kind == piece_kind::character) {
            const glyph& next = glyph_get(font, piece.value);
            put(next, x - static_cast<float>(next.overhang));
            x += static_cast<float>(next.width);
        }
    }
}

} // namespace zv
