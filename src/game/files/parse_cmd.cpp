#include "game/files/parse_cmd.h"

#include "base/format.h"
#include "base/number_readers.h"
#include "base/text/strings.h"

namespace zv {

std::optional<cmd_line> split_cmd_line(std::string_view line) {
    if (line.starts_with('#') || line.size() > max_cmd_line_length) {
        return std::nullopt;
    }
    std::string_view name;
    cmd_line command;
    if (!text_reader(line).scan_all(name, command.n)) {
        print_error("parse_cmd wrong start %.*s\n", ZV_VIEW_ARGS(str_trim(line)));
        return std::nullopt;
    }
    command.row = find_cmd_row(name);
    if (command.row == cmd_table.size()) {
        print_error("parse_cmd no op found %.*s\n", ZV_VIEW_ARGS(str_trim(line)));
        return std::nullopt;
    }
    if (const std::size_t semicolon = line.find(';'); semicolon != std::string_view::npos) {
        command.text = line.substr(semicolon + 1);
    }
    return command;
}

} // namespace zv
