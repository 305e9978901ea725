/*
 * Splits a command line into its row in cmd_table, the integer after the name and the text after
 * the first semicolon; scan_cmd_line does this silently and split_cmd_line adds the messages.
 */
#include "game/files/parse_cmd.h"

#include "base/format.h"
#include "base/number_readers.h"
#include "base/text/strings.h"

namespace zv {

std::variant<cmd_line, cmd_line_fault> scan_cmd_line(std::string_view line) {
    if (line.starts_with('#') || line.size() > max_cmd_line_length) {
        return cmd_line_fault::ignored;
    }
    std::string_view name;
    cmd_line command;
    // A name without an integer after it is a wrong start too.
    if (!text_reader(line).scan_all(name, command.n)) {
        return cmd_line_fault::wrong_start;
    }
    command.row = find_cmd_row(name);
    // find_cmd_row gives the table size for an unknown name.
    if (command.row == cmd_table.size()) {
        return cmd_line_fault::no_op;
    }
    if (const std::size_t semicolon = line.find(';'); semicolon != std::string_view::npos) {
        // A view into the caller's line, which must outlive the command.
        command.text = line.substr(semicolon + 1);
    }
    return command;
}

std::optional<cmd_line> split_cmd_line(std::string_view line) {
    const std::variant<cmd_line, cmd_line_fault> head = scan_cmd_line(line);
    if (const cmd_line* command = std::get_if<cmd_line>(&head)) {
        return *command;
    }
    switch (std::get<cmd_line_fault>(head)) {
    case cmd_line_fault::wrong_start:
        print_error("parse_cmd wrong start %.*s\n", ZV_VIEW_ARGS(str_trim(line)));
        break;
    case cmd_line_fault::no_op:
        print_error("parse_cmd no op found %.*s\n", ZV_VIEW_ARGS(str_trim(line)));
        break;
    case cmd_line_fault::ignored:
        break;
    }
    return std::nullopt;
}

} // namespace zv
