#pragma once

#include "base/options.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zv {

enum class setup_kind { check_box, text_field, hidden };

// One choice of the Setup window, kept in default.cfg under its key.
struct setup_row {
    std::string_view key;
    std::string_view label;
    setup_kind kind;
    // The option behind the row; the volume has none.
    std::optional<opt> option;
    // The value to store for a given number, or nothing to keep the present one.
    std::optional<int> (*accept)(int number);
    option_change change = option_change::any_time;
};

// The rows in the order of the window.
std::span<const setup_row> setup_gui_table();

// The value of a row as text; nothing for an index outside the table.
std::optional<std::string> get_setup_value(int index);

// Applies the text to a row. Values outside the row's range are limited or ignored.
void set_setup_value(int index, std::string_view text);

// Whether a change since the last call needs a video reset to take effect.
bool take_setup_changes();

} // namespace zv
