/*
 * Turns two text pictures into SDL cursors and switches between them by pointer shape.
 * create_cursors fills the array that set_mouse_cursor picks from, so it has to run first. The
 * last shape set is remembered, which spares SDL a call while the shape stays the same.
 */
#include "app/window/cursors.h"

#include "base/format.h"

#include <SDL.h>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace zv {

namespace {

constexpr int cursor_side = 32;
constexpr int bits_per_byte = 8;

// 'X' is black, '.' white and the rest transparent. The hot spot is the top-left corner.
// clang-format off
constexpr std::string_view arrow_picture[] = {
    "X",
    "XX",
    "XXX",
    "XXXX",
    "XX.XX",
    "XX..XX",
    "XX...XX",
    "XX....XX",
    "XX.....XX",
    "XX......XX",
    "XX.......XX",
    "XX........XX",
    "XX........XXX",
    "XX......XXX",
    "XX....XXX",
    "XX..XXX",
    "XXXXX",
    "XXX",
    "X",
};

constexpr std::string_view hand_picture[] = {
    ".",
    "..",
    ".X.",
    ".XX.",
    ".XXX.",
    ".XXXX.",
    ".XXXXX.",
    ".XXXXXX.",
    ".XXXXXXX.",
    ".XXXXXXXX.",
    ".XXXXXXXXX.",
    ".XXXXXXXXXX.",
    ".XXXXXXXXXXX.",
    ".XXXXXXXXX.",
    ".XXXXXXX.",
    ".XXXXX.",
    ".XXX.",
    ".X.",
    ".",
};
// clang-format on

struct cursor_deleter {
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};
using unique_cursor = std::unique_ptr<SDL_Cursor, cursor_deleter>;

// By pointer_shape.
std::array<unique_cursor, 2> cursors;
// Empty means that the next set_mouse_cursor has to set the cursor whatever the shape.
// create_cursors shows the arrow without noting it here, so the first call after it sets one
// again.
std::optional<pointer_shape> cursor_shape;

// A picture may have at most 32 rows of 32 characters, because the loops do not check; shorter
// rows leave the rest transparent.
unique_cursor make_cursor(std::span<const std::string_view> picture) {
    std::array<Uint8, cursor_side * cursor_side / bits_per_byte> black{};
    auto opaque = black;
    for (std::size_t row = 0; row < picture.size(); ++row) {
        for (std::size_t column = 0; column < picture[row].size(); ++column) {
            // SDL wants one bit per pixel, the leftmost in the highest bit. Row 9, column 9 is
            // pixel 297, so it lies in byte 37 under the bit 0x40.
            const std::size_t byte = (row * cursor_side + column) / bits_per_byte;
            const Uint8 bit = 0x80 >> (column % bits_per_byte);
            // Every character of the picture sets the mask. SDL shows mask and data both set as
            // black, the mask alone as white, and neither as transparent.
            opaque[byte] |= bit;
            black[byte] |= picture[row][column] == 'X' ? bit : 0;
        }
    }
    return unique_cursor(SDL_CreateCursor(black.data(), opaque.data(), cursor_side, cursor_side, 0, 0));
}

} // namespace

void create_cursors() {
    cursors = {make_cursor(arrow_picture), make_cursor(hand_picture)};
    if (!cursors.front()) {
        print_error("Failed to create custom cursor\n");
    }
    SDL_SetCursor(cursors.front().get());
}

void free_cursors() {
    cursors = {};
    // Cursors built later are new objects, so the old shape must not make set_mouse_cursor skip
    // setting one.
    cursor_shape.reset();
}

void set_mouse_cursor(pointer_shape shape) {
    if ((SDL_GetAppState() & SDL_APPMOUSEFOCUS) == 0) {
        // Another window changes the cursor now, so it is set again when the mouse comes back.
        cursor_shape.reset();
    } else if (cursor_shape != shape) {
        // The shape's value is the index, so the array must keep the order of pointer_shape.
        SDL_SetCursor(cursors[static_cast<std::size_t>(shape)].get());
        cursor_shape = shape;
    }
}

} // namespace zv
