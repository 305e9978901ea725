/*
 * Runs command lines from the chat input, script files and servers. A line is split into word,
 * argument and output file, looked up in the command table, checked against the mode it came with
 * and then run. While a command runs, context holds its mode and output, so that whatever it
 * prints or starts can follow them. Chat input that the console doesn't handle goes to the tab's
 * server, except for commands that take a password.
 */
#include "app/console/console.h"

#include "app/console/command_table.h"
#include "base/files.h"
#include "base/format.h"
#include "base/message_log.h"
#include "base/number_readers.h"
#include "base/options.h"
#include "base/paths.h"
#include "base/text/strings.h"
#include "base/text/utf16.h"
#include "game/state/world_state.h"
#include "net/game_server/senders.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace zv {

namespace {

constexpr std::size_t line_buffer_units = 256;
constexpr std::size_t argument_bytes = 511;
constexpr int deepest_nesting = 8;

// What the running command has inherited from the lines that led to it.
struct command_context {
    console_mode mode = console_mode::trusted;
    // Null means that output goes to the chat. The file belongs to run_command, not to the
    // context.
    std::FILE* console_out_file = nullptr;
};

command_context context;

// The number of script files being read at the moment, each started from the one before.
int open_files = 0;
// Set from a file that nests too deep until the outermost one has ended.
bool abandoning_files = false;

// "word argument > output"
struct command_line_parts {
    std::string_view word;
    std::string_view argument;
    std::string_view output;
};

command_line_parts split_command_line(std::string_view line) {
    // A tab ends the word too, so that no spacing turns a command into chat.
    const std::size_t blank = std::min(line.find_first_of(" \t"), line.size());
    // A '>' counts only after the first blank: "echo hi > a.txt" gives "echo", "hi" and "a.txt",
    // but "echo>a.txt" is all one word.
    const std::string_view rest = line.substr(blank);
    const std::size_t arrow = rest.find('>');
    // A '>' at the very end names no file and stays part of the argument.
    if (arrow == std::string_view::npos || arrow + 1 == rest.size()) {
        return {line.substr(0, blank), str_trim(rest)};
    }
    return {line.substr(0, blank), str_trim(rest.substr(0, arrow)), str_trim(rest.substr(arrow + 1))};
}

bool stays_in_game_folder(std::string_view argument) {
    // A name that a server sends may be neither absolute nor climb out through "..".
    return std::ranges::all_of(str_split(argument, " \t"), is_relative_and_below);
}

// Decides whether a restricted line may run. Redirecting is refused whatever the command, since it
// writes a file.
bool is_safe_from_a_server(const console_cmd& command, const command_line_parts& parts) {
    if (!parts.output.empty()) {
        return false;
    }
    switch (command.risk) {
    case command_risk::none:
        return true;
    case command_risk::reads:
        return stays_in_game_folder(parts.argument);
    case command_risk::runs:
        return stays_in_game_folder(parts.argument) && parts.argument.ends_with(".zvs");
    case command_risk::sets_option:
        // Only the first word is compared, as that is the option's name; the other options may be
        // set.
        return text_reader(parts.argument).next_word() != option_row(opt::autoupdate).name;
    case command_risk::writes:
    case command_risk::password:
    case command_risk::name_and_password:
        break;
    }
    return false;
}

void report_missing_argument(std::string_view line, const command_line_parts& parts) {
    // The word is the whole line when nothing follows it. Otherwise only an output was given, as
    // in "kick > a.txt".
    if (parts.word == line) {
        show_system_message(tmp_sprintf("%.*s needs a parameter", ZV_VIEW_ARGS(parts.word)));
    } else {
        print_error("load is empty for key %.*s\n", ZV_VIEW_ARGS(line));
    }
}

unique_file console_open(std::string_view path) {
    print_error("console_open %.*s\n", ZV_VIEW_ARGS(path));
    unique_file file = open_file(path, "w");
    if (!file) {
        show_system_message(tmp_sprintf("Unable to open %.*s", ZV_VIEW_ARGS(path)));
    }
    return file;
}

bool run_command(const console_cmd& command, const command_line_parts& parts, console_mode mode) {
    const bool redirected = !parts.output.empty();
    // Keeps the file open until the function returns, which is after context has stopped pointing
    // to it.
    const unique_file output = redirected ? console_open(parts.output) : nullptr;
    if (redirected && !output) {
        return false;
    }
    if (command.scope == command_scope::multiplayer && !is_multiplayer()) {
        show_system_message("command is only available during multiplayer");
        return false;
    }
    // A command without an output of its own inherits the outer one, so the lines of a redirected
    // exec print into the same file. The outer context must be put back afterwards, or later
    // output would go to a closed file.
    const command_context outer =
        std::exchange(context, {mode, output ? output.get() : context.console_out_file});
    command.run(command.argument == command_argument::none ? std::string_view() : parts.argument);
    context = outer;
    return true;
}

// What the console does not know, or cannot do outside a match, the tab's server may. A password only ever
// leaves through its own command.
void run_or_pass_on(int channel, std::string_view line) {
    const console_cmd* command = find_console_cmd(split_command_line(str_trim(line)).word);
    // A false result covers unknown words as well as multiplayer commands outside a match. A
    // missing argument counts as handled, so that line isn't sent.
    if (!console_exec(line) && !(command && holds_secret(*command))) {
        net_send_to_tab(channel, line);
    }
}

} // namespace

bool console_exec(std::string_view text, console_mode mode) {
    // The parts are views into this string, so it has to outlive the command.
    const std::string kept = local_from_utf16(trim_utf16(to_fixed_utf16<line_buffer_units>(text)));
    const std::string_view line = kept;
    command_line_parts parts = split_command_line(line);
    const console_cmd* command = find_console_cmd(parts.word);
    if (!command) {
        return false;
    }
    if (holds_secret(*command)) {
        // A '>' in a password must not turn the rest of it into a file name.
        parts = {parts.word, str_trim(line.substr(parts.word.size()))};
    }
    parts.argument = cut_utf8(parts.argument, argument_bytes);
    // Checked after the secret split and the cut, so that the argument judged is the one that
    // runs.
    if (mode == console_mode::restricted && !is_safe_from_a_server(*command, parts)) {
        return false;
    }
    if (command->argument == command_argument::required && parts.argument.empty()) {
        report_missing_argument(line, parts);
        return true;
    }
    return run_command(*command, parts, mode);
}

void console_exec_file(std::string_view path, console_mode mode) {
    // With eight files open, a ninth isn't read. The flag then ends the loops of all eight, and
    // the outermost clears it.
    if (open_files == deepest_nesting) {
        show_system_message(tmp_sprintf("Stopped at %.*s: script files nest too deep", ZV_VIEW_ARGS(path)));
        abandoning_files = true;
        return;
    }
    const auto lines = read_lines(path);
    if (!lines) {
        show_system_message(tmp_sprintf("Unable to open %.*s", ZV_VIEW_ARGS(path)));
        return;
    }
    ++open_files;
    for (auto line = lines->begin(); line != lines->end() && !abandoning_files; ++line) {
        console_print(without_secret(str_trim(*line)));
        // The mode goes along with every line, so a restricted file can't start trusted commands.
        // Lines that fail are not sent to the server.
        console_exec(*line, mode);
    }
    if (--open_files == 0) {
        abandoning_files = false;
    }
}

void console_print(std::string_view text) {
    if (context.console_out_file) {
        std::fprintf(context.console_out_file, "%.*s\n", ZV_VIEW_ARGS(text));
    } else {
        show_system_message(text);
    }
}

bool console_is_redirected() {
    return context.console_out_file != nullptr;
}

console_mode current_console_mode() {
    return context.mode;
}

// Cuts the password off the end and leaves other lines whole. For "/login bob pw" the reader
// passes "login" and "bob", and the rest is cut.
std::string_view without_secret(std::string_view line) {
    text_reader reader(line);
    reader.skip("/");
    const console_cmd* command = find_console_cmd(reader.next_word().value_or(""));
    if (!command || !holds_secret(*command)) {
        return line;
    }
    if (command->risk == command_risk::name_and_password) {
        reader.next_word();
    }
    return cut_tail(line, reader.rest().size());
}

bool holds_password(std::string_view line) {
    // A shorter result means that a password was cut. "/login" alone loses nothing and takes the
    // ordinary path, where run_or_pass_on still keeps it from the server.
    return str_trim(line).starts_with('/') && without_secret(line).size() != line.size();
}

void chat_send_input(int channel, std::string_view text) {
    if (text.empty()) {
        return;
    }
    if (holds_password(text)) {
        // Whatever its spelling, such a line only ever runs its own command.
        console_exec(str_trim(text).substr(1));
    } else if (text.size() > 1 && text.front() == '/') {
        run_or_pass_on(channel, text.substr(1));
    } else if (channel > 0 && chat_channels[channel].type == channel_type::whisper) {
        // In a whisper tab, "hi" to bob goes out as "whisper bob hi".
        net_send_to_tab(channel, string_printf("whisper %.*s %.*s", ZV_VIEW_ARGS(chat_channel_name(channel)),
                                               ZV_VIEW_ARGS(text)));
    } else {
        // A lone "/" ends up here as well, or in the whisper above, as there is no command to run.
        net_send_to_tab(channel, "SAY " + std::string(text));
    }
}

} // namespace zv
