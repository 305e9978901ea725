#pragma once

#include "game/files/cmd_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <variant>

namespace zv {

// Longer lines are ignored.
inline constexpr std::size_t max_cmd_line_length = 2048;
// The most integers in a binary block, its count included.
inline constexpr std::size_t max_cmd_block_size = 512;

// What a handler is given.
struct cmd_args {
    int n = 0;                             // the integer after the name
    std::string_view text{};               // all after the first ';', with any line end
    std::span<const std::int32_t> block{}; // of a binary row: the values after the count
};

// Handles one command for a stream. Stream is whatever the stream's reader keeps between lines.
template <class Stream>
using cmd_handler = void (*)(Stream& stream, const cmd_args& args);

// A stream's handlers by row of cmd_table; a row without one is accepted and ignored.
template <class Stream>
using cmd_column = std::array<cmd_handler<Stream>, cmd_table.size()>;

// Builds a column from {name, handler} pairs. In a constexpr initialiser a name that is not in
// cmd_table does not compile.
template <class Stream>
constexpr cmd_column<Stream>
make_cmd_column(std::initializer_list<std::pair<std::string_view, cmd_handler<Stream>>> handlers) {
    cmd_column<Stream> column{};
    for (const auto& [name, handler] : handlers) {
        column.at(find_cmd_row(name)) = handler;
    }
    return column;
}

// A line that names a command.
struct cmd_line {
    std::size_t row = 0;
    int n = 0;
    std::string_view text{};
};

// Why a line names no command.
enum class cmd_line_fault { ignored, wrong_start, no_op };

// Splits a line without a word about it: its command, or why it has none. Comments and over-long lines
// are ignored.
std::variant<cmd_line, cmd_line_fault> scan_cmd_line(std::string_view line);

// Splits a line. Nothing for a comment, an over-long line or, with a message, a bad one.
std::optional<cmd_line> split_cmd_line(std::string_view line);

// Whether the column waits for a block after this line, as `parse_cmd` does.
template <class Stream>
bool awaits_block(const cmd_column<Stream>& column, const cmd_line& command) {
    return column[command.row] != nullptr && cmd_table[command.row].has_block();
}

// What one stream remembers between a binary row's line and its block.
struct parse_state {
    std::optional<cmd_line> awaiting_block;
};

// Runs the column's handler for a text line; a binary row waits for parse_cmd_block.
template <class Stream>
void parse_cmd(const cmd_column<Stream>& column, Stream& stream, std::string_view line, parse_state& state) {
    state.awaiting_block.reset();
    const std::optional<cmd_line> command = split_cmd_line(line);
    if (!command || column[command->row] == nullptr) {
        return;
    }
    if (awaits_block(column, *command)) {
        state.awaiting_block = cmd_line{.row = command->row, .n = command->n};
        return;
    }
    column[command->row](stream, {.n = command->n, .text = command->text});
}

// Hands the values of a block, without its count, to the row that waits for it, if any.
template <class Stream>
void parse_cmd_block(const cmd_column<Stream>& column, Stream& stream, std::span<const std::int32_t> values,
                     parse_state& state) {
    if (const std::optional<cmd_line> command = std::exchange(state.awaiting_block, std::nullopt)) {
        column[command->row](stream, {.n = command->n, .block = values});
    }
}

} // namespace zv
