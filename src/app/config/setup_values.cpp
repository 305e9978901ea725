/*
 * Connects the rows of the Setup window with the options, the master volume and the window size. A
 * new text becomes a number, passes the row's accept function and is stored only if it differs
 * from the present value. Changes that need a video reset gather in one flag, which
 * take_setup_changes reads and clears.
 */
#include "app/config/setup_values.h"

#include "app/sound/sound.h"
#include "app/window/video.h"
#include "base/checks.h"
#include "base/number_readers.h"
#include "render/frame.h"

#include <algorithm>
#include <utility>

namespace zv {

namespace {

constexpr int smallest_width = 321;
constexpr int smallest_height = 241;
// The limits are inclusive: a width may be 321 to 2047, a height 241 to 2047.
constexpr int largest_side = 2047;

std::optional<int> any_number(int number) {
    return number;
}

// Limits the number, so 5 becomes 1 and -3 becomes 0.
std::optional<int> zero_or_one(int number) {
    return std::clamp(number, 0, 1);
}

// Unlike zero_or_one, this turns 5 into 0, as nothing but 1 counts as on.
std::optional<int> on_when_one(int number) {
    return number == 1 ? 1 : 0;
}

// Any number other than the fast rate gives the slow one, so this never refuses.
std::optional<int> frame_rate(int number) {
    return number == fast_frame_rate ? fast_frame_rate : slow_frame_rate;
}

// Refuses rather than limits: a width of 320 gives nothing, and set_setup_value then keeps the
// present width.
template <int Smallest>
std::optional<int> window_side(int number) {
    return number >= Smallest && number <= largest_side ? std::optional(number) : std::nullopt;
}

using enum setup_kind;
constexpr option_change reset = option_change::video_reset;

// clang-format off
constexpr setup_row rows[] = {
    {"mousebuttons",     "Mouse Buttons",              text_field, opt::mousebuttons,     any_number},
    {"backgroundclick",  "Background Click",           check_box,  opt::backgroundclick,  zero_or_one},
    {"volume",           "Volume",                     text_field, std::nullopt,          any_number},
    {"fullscreen",       "Fullscreen",                 check_box,  opt::fullscreen,       any_number, reset},
    {"autosave_rpl",     "Autosave replays",           check_box,  opt::autosave,         on_when_one},
    {"rememberrules",    "Remember Game Rules",        check_box,  opt::rememberrules,    on_when_one},
    {"framerate",        "Frame Rate (30,60)",         text_field, opt::framerate,        frame_rate},
    {"shaders",          "Shaders",                    check_box,  opt::shaders,          on_when_one, reset},
    {"fluid",            "    Fluid Blood",            check_box,  opt::fluid,            on_when_one, reset},
    {"reflection",       "    Reflections",            check_box,  opt::reflection,       on_when_one, reset},
    {"softshadow",       "    Soft Shadows",           check_box,  opt::softshadow,       on_when_one, reset},
    {"ambientocclusion", "    Ambient Occlusion",      check_box,  opt::ambientocclusion, on_when_one, reset},
    {"bumpmapping",      "    Bump-mapping",           check_box,  opt::bumpmapping,      on_when_one, reset},
    {"raytracing",       "    Ray Tracing",            check_box,  opt::raytracing,       on_when_one},
    {"noreload",         "Disable Graphics Reloading", check_box,  opt::noreload,         on_when_one},
    {"width",            "Window Width ",              text_field, opt::width,  window_side<smallest_width>},
    {"height",           "Window Height",              text_field, opt::height, window_side<smallest_height>},
    {"beginner",         "Beginner",                   hidden,     opt::beginner,         on_when_one},
};
// clang-format on

bool setup_changes = false;

int present_value(const setup_row& row) {
    if (!row.option) {
        return stored_master_volume();
    }
    // In fullscreen the options hold the size of the mode, which must not replace the user's choice.
    if (row.option == opt::width) {
        return windowed_size().width;
    }
    if (row.option == opt::height) {
        return windowed_size().height;
    }
    // A switch that the command line counted up is still just on.
    const int value = option_value(*row.option);
    // An option counted up to 2 reads as 1 for a check box. The dereference relies on the accept
    // functions of the remaining rows always giving a number; window_side may not, but width and
    // height have returned above. A new row with a refusing accept function needs its own case
    // too.
    return row.kind == check_box ? value != 0 : *row.accept(value);
}

void store_value(const setup_row& row, int value) {
    if (!row.option) {
        set_master_volume(value);
    } else if (row.option == opt::width) {
        // Both sides are requested together, so the other one is passed on as it stands.
        request_video_size({value, windowed_size().height});
    } else if (row.option == opt::height) {
        request_video_size({windowed_size().width, value});
    } else {
        set_option(*row.option, value);
    }
}

} // namespace

std::span<const setup_row> setup_gui_table() {
    return rows;
}

std::optional<std::string> get_setup_value(int index) {
    if (!is_index_of(index, rows)) {
        return std::nullopt;
    }
    return std::to_string(present_value(rows[index]));
}

void set_setup_value(int index, std::string_view text) {
    if (!is_index_of(index, rows)) {
        return;
    }
    const setup_row& row = rows[index];
    const std::optional<int> value = row.accept(int_or_zero(text));
    // Compares with what the window shows, not with the raw option: for a switch counted up to 2,
    // the text "1" is no change, so it stores nothing and asks for no reset.
    if (value && value != present_value(row)) {
        store_value(row, *value);
        // Adds to the flag, so a volume change after a shader change doesn't lose the reset.
        setup_changes |= row.change == option_change::video_reset;
    }
}

bool take_setup_changes() {
    return std::exchange(setup_changes, false);
}

} // namespace zv
