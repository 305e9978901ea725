/*
 * Holds the HUD's current set of text colours and draws titles, lines and wrapped text. Switching
 * sets also changes the clear colour, so the background goes with the text from the next clear on.
 * Wrapped text is cut line by line: draw_wrapped_text measures what is left, find_line_break picks
 * the cut, and the loop stops when the text or the box runs out.
 */
#include "scene/hud/hud_text.h"

#include "base/colors.h"
#include "base/text/utf16.h"
#include "render/draw_color.h"
#include "render/view.h"
#include "scene/text/fonts.h"
#include "scene/text/text.h"

#include <optional>

namespace zv {

namespace {

constexpr text_color_set game_colors{color_text, color_text_bg, color_text_sel, color_text_disabled};
constexpr text_color_set menu_colors{color_menu_text, color_menu_text_bg, color_menu_text_sel,
                                     color_menu_text_disabled};

constexpr std::size_t longest_wrapped_text = 255;

text_color_set colors = game_colors;

void use_text_colors(const text_color_set& wanted) {
    colors = wanted;
    set_clear_color_v(color_get_rgb(colors.background));
}

void draw_paragraph(std::span<const std::string_view> lines, float y, int color) {
    constexpr float line_step = 28;
    for (const std::string_view line : lines) {
        set_color_id(color);
        text_draw_centered(font_medium, y, line);
        y += line_step;
    }
}

// How long a wrapped line is, and where the next one starts.
struct line_break {
    std::size_t length;
    std::size_t next;
};

// Breaks at the last space that fits: at 10 units a character and a width of 75, "aaa bbb ccc" has
// fitting spaces at 3 and 7, which gives length 7 and next 8. For text that is not empty, next
// lies between 1 and the text's size; the caller needs that to move on and to cut the prefix.
line_break find_line_break(std::u16string_view text, int font, float width) {
    constexpr std::size_t longest_whole_word = 20;
    std::optional<std::size_t> last_space;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const float width_before = text_width_w(font, text.substr(0, i));
        if (text[i] != u' ') {
            // A word is cut in its middle only when it is past the width and more than 20
            // characters beyond the last space; no character is skipped then.
            if (width_before > width && i - last_space.value_or(0) > longest_whole_word) {
                return {i, i};
            }
        } else if (width_before < width) {
            last_space = i;
        } else {
            // Without an earlier space, the first word is too wide and runs on to this one.
            return {last_space.value_or(i), last_space.value_or(i) + 1};
        }
    }
    return last_space ? line_break{*last_space, *last_space + 1} : line_break{text.size(), text.size()};
}

} // namespace

const text_color_set& hud_text_colors() {
    return colors;
}

void use_game_text_colors() {
    use_text_colors(game_colors);
}

void use_menu_text_colors() {
    use_text_colors(menu_colors);
}

void hud_title(std::string_view text) {
    constexpr float top = 30;
    constexpr float shadow_offset = 2;
    constexpr float shadow_alpha = 0.6f;
    set_color_id_alpha(colors.selection, shadow_alpha);
    text_draw_centered_offset(font_big, top + shadow_offset, text, shadow_offset);
    set_color_id(colors.text);
    text_draw_centered(font_big, top, text);
}

void hud_bottom_line(std::string_view text) {
    constexpr int height = 30;
    set_color_id(colors.text);
    text_draw_centered(font_medium, static_cast<float>(window_height() - height), text);
}

void hud_lines(std::span<const std::string_view> lines) {
    constexpr float top = 150;
    // The copy in the background colour lies 2 lower and goes first, so the text stays on top.
    draw_paragraph(lines, top + 2, colors.background);
    draw_paragraph(lines, top, colors.text);
}

void draw_wrapped_text(std::u16string_view text, int font, const text_box& box) {
    // A box no wider than a W is not wrapped at all.
    const bool can_wrap = box.width > text_width_w(font, u"W");
    text = text.substr(0, longest_wrapped_text);
    // A line is drawn only if its full step fits: a height of 50 with a step of 20 gives two
    // lines, and the rest is dropped.
    for (float offset = 0; !text.empty() && offset + box.line_step <= box.height; offset += box.line_step) {
        const bool too_wide = can_wrap && text_width_w(font, text) > box.width;
        const line_break end =
            too_wide ? find_line_break(text, font, box.width) : line_break{text.size(), text.size()};
        text_draw_wide(font, box.x, box.y + offset, text.substr(0, end.length));
        text.remove_prefix(end.next);
    }
}

void draw_boxed_text_utf8(std::string_view text, int font, const text_box& box) {
    // The converted temporary lives until the call returns, so the view into it holds.
    draw_wrapped_text(to_fixed_utf16<longest_wrapped_text + 1>(text), font, box);
}

} // namespace zv
