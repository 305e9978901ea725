// What item.dat and equipment.dat share: lines of a keyword, a number, ';' and values.
#pragma once

#include "base/format.h"
#include "base/number_readers.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace zv {

// Hands the values of a line to the reader of its row; true when that was done or the line is a
// comment. Messages start with `parser`.
template <typename Table, typename Record>
bool parse_keyword_line(const char* parser, const Table& table, std::string_view line, Record& record) {
    if (line.starts_with('#')) {
        return true;
    }
    const std::optional<std::string_view> keyword = text_reader(line).next_word();
    if (!keyword) {
        print_error("%s wrong start %.*s\n", parser, ZV_VIEW_ARGS(line));
        return false;
    }
    const auto row = std::ranges::find(table, *keyword, &Table::value_type::keyword);
    if (row == table.end()) {
        print_error("%s no op found %.*s\n", parser, ZV_VIEW_ARGS(line));
        return false;
    }
    const std::size_t semicolon = line.find(';');
    if (semicolon == std::string_view::npos) {
        return false;
    }
    row->read(line.substr(semicolon + 1), record);
    return true;
}

} // namespace zv
