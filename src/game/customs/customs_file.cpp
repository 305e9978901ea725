/*
 * Finds, reads and writes a player's customisation file. Paths are built only from folder names
 * that pass the check, and an empty optional stands for a refused name. Loading and saving share
 * the keyword table, so what one writes the other can look up.
 */
#include "game/customs/customs_file.h"

#include "base/files.h"
#include "base/format.h"
#include "base/paths.h"
#include "base/text/strings.h"
#include "game/customs/custom_lines.h"
#include "game/customs/keyword_file.h"

namespace zv {

namespace {

bool is_folder_name(std::string_view name) {
    // Two dots in a row are refused anywhere, even inside a name such as "a..b".
    return is_safe_file_name(name) && name.find("..") == std::string_view::npos;
}

} // namespace

std::optional<std::string> custom_folder(std::string_view folder_name) {
    // The path of a texture loses its clan tag, which would turn ".[x]." into "..".
    if (!is_folder_name(folder_name) || !is_folder_name(strip_clan_tag(folder_name))) {
        return std::nullopt;
    }
    return "custom/" + std::string(folder_name);
}

std::optional<std::string> item_file(std::string_view folder_name) {
    const std::optional<std::string> folder = custom_folder(folder_name);
    return folder ? std::optional(*folder + "/item.dat") : std::nullopt;
}

bool parse_custom(std::string_view line, player_customs& customs) {
    return parse_keyword_line("parse_custom", custom_keyword_table(), line, customs);
}

std::optional<int> load_customs(const std::string& path, player_customs& customs) {
    // The record is reset first, so defaults remain when the file cannot be read.
    customs = {};
    const auto lines = read_lines(path);
    if (!lines) {
        return std::nullopt;
    }
    int failures = 0;
    for (const std::string& line : *lines) {
        // A bad line is reported and counted, and reading goes on with the next.
        if (!parse_custom(line, customs)) {
            print_error("load_customs failed to parse '%s' in file %s\n", line.c_str(), path.c_str());
            ++failures;
        }
    }
    return failures;
}

bool save_customs(const std::string& path, const player_customs& customs) {
    std::string text;
    for (const custom_keyword& row : custom_keyword_table()) {
        // The ground flag, for example, becomes "TEXGROUND 0; 1".
        text += std::string(row.keyword) + " 0;" + row.write(customs) + '\n';
    }
    if (!write_file_atomically(path, text)) {
        print_error("save_customs failed to open %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace zv
