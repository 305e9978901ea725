/*
 * Looks up run-time switches by name and changes them in the shared `option_table`. Scripts, the
 * console and the command line all go through `find_option`, but only setting by name refuses
 * options that need a video reset and makes a new width or height wait. The command line is read
 * word by word, and the usage text shows the table as it stands when it is built.
 */
#include "base/options.h"

#include "base/chat_scroll_view.h"
#include "base/format.h"
#include "base/number_readers.h"

#include <algorithm>
#include <cstdio>

namespace zv {

namespace {

bool names_file(std::string_view argument, std::string_view extension) {
    // The bare word ".rpl" names no file, since something must come before the extension.
    return argument.size() > extension.size() && argument.ends_with(extension);
}

} // namespace

std::optional<opt> find_option(std::string_view name) {
    const auto row = std::ranges::find(option_table, name, &option::name);
    if (row == option_table.end()) {
        return std::nullopt;
    }
    // `opt` and the table both expand from `ZV_OPTIONS`, so a row's position is also its enum
    // value.
    return static_cast<opt>(row - option_table.begin());
}

set_option_result set_option_by_name(std::string_view name, int value) {
    const std::optional<opt> id = find_option(name);
    if (!id) {
        return set_option_result::unknown_name;
    }
    if (option_row(*id).change == option_change::video_reset) {
        return set_option_result::needs_video_reset;
    }
    if (id == opt::width || id == opt::height) {
        option_row(*id).waiting = value;
        return set_option_result::done;
    }
    set_option(*id, value);
    if (id == opt::chatcache) {
        chat_changed = true;
    }
    return set_option_result::done;
}

void apply_option_argument(std::string_view argument, std::optional<std::string_view> next) {
    // An empty word is caught first because `substr(1)` would throw on it.
    const std::optional<opt> id = argument.empty() ? std::nullopt : find_option(argument.substr(1));
    if (!id) {
        return;
    }
    option& row = option_row(*id);
    const bool counts = row.argument == option_argument::counter;
    if (counts || next) {
        // A counter ignores the next word: naming `noreload` once takes it from 1 to 2.
        set_option(*id, counts ? row.value + 1 : int_or_zero(*next));
        row.set_on_command_line = true;
    }
}

command_line read_command_line(std::span<const char* const> arguments) {
    command_line request;
    for (std::size_t i = 0; i < arguments.size() && !request.wants_usage; ++i) {
        const std::string_view argument = arguments[i];
        if (names_file(argument, ".rpl")) {
            request.replay = argument;
        } else if (names_file(argument, ".zvm")) {
            request.mods.emplace_back(argument);
        } else if (argument == "-help" || argument == "-h") {
            request.wants_usage = true;
        } else if (i + 1 < arguments.size()) {
            // The next word is passed along but not skipped: after "-width 800", the following
            // round looks up "00", finds no option and ignores it.
            apply_option_argument(argument, arguments[i + 1]);
        } else {
            apply_option_argument(argument, std::nullopt);
        }
    }
    return request;
}

std::string usage_text() {
    std::string text = program_version;
    text += "\n\nUsage: zorvadin [options] [<replay.rpl>]\n\nOptions:\n";
    for (const option& row : option_table) {
        text += row.argument == option_argument::number ? string_printf("   -%s %i\n", row.name, row.value)
                                                        : string_printf("   -%s\n", row.name);
    }
    return text;
}

void print_usage() {
    std::fputs(usage_text().c_str(), stdout);
    std::fflush(stdout);
}

} // namespace zv
