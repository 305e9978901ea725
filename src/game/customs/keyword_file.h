// What item.dat and equipment.dat share: lines of a keyword, a number, ';' and values.
#pragma once

#include "base/files.h"
#include "base/format.h"
#include "base/number_readers.h"

#include <algorithm>
#include <optional>
#include <string>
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
    const auto row = std::ranges::find(table, keyword, &Table::value_type::keyword);
    if (row == table.end()) {
        print_error("%s %s %.*s\n", parser, keyword ? "no op found" : "wrong start", ZV_VIEW_ARGS(line));
        return false;
    }
    const std::size_t semicolon = line.find(';');
    if (semicolon == std::string_view::npos) {
        return false;
    }
    row->read(line.substr(semicolon + 1), record);
    return true;
}

// The line of one row, with its line feed.
template <typename Row, typename Record>
std::string keyword_line(const Row& row, const Record& record) {
    return std::string(row.keyword) + " 0;" + row.write(record) + '\n';
}

// Writes one line for each row; false, with a message that starts with `writer`, on failure.
template <typename Table, typename Record>
bool save_keyword_file(const char* writer, const Table& table, const std::string& path,
                       const Record& record) {
    std::string text;
    for (const auto& row : table) {
        text += keyword_line(row, record);
    }
    if (!write_file_atomically(path, text)) {
        print_error("%s failed to open %s\n", writer, path.c_str());
        return false;
    }
    return true;
}

} // namespace zv
