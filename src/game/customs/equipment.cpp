/*
 * Holds the user's equipment record in memory and moves it to and from equipment.dat in the folder
 * of an account. A table joins a keyword to its writer and its reader: saving joins the output of
 * the rows, and loading hands a line to the row that parse_keyword_line finds. The account
 * functions work out the path and do nothing when there is none.
 */
#include "game/customs/equipment.h"

#include "base/files.h"
#include "base/format.h"
#include "base/number_readers.h"
#include "base/paths.h"
#include "game/customs/customs_file.h"
#include "game/customs/keyword_file.h"

#include <array>

namespace zv {

namespace {

struct equipment_keyword {
    std::string_view keyword;
    std::string (*write)(const equipment& record);
    void (*read)(std::string_view text, equipment& record);
};

// The parser looks rows up by keyword and save_equipment writes them in this order, so a new kind
// of line needs just a row here.
constexpr std::array equipment_keyword_table{
    equipment_keyword{"GHOST", equipment_write_ghost, equipment_read_ghost}};

equipment own_equipment;

std::optional<std::string> equipment_path(std::string_view account) {
    const auto folder = custom_folder(player_folder_name(account).value_or(""));
    return folder ? std::optional(*folder + "/equipment.dat") : std::nullopt;
}

} // namespace

equipment& equipment_get() {
    return own_equipment;
}

void equipment_read_ghost(std::string_view text, equipment& record) {
    // The text starts after the ';', and the numbers must stand in the order that
    // equipment_write_ghost prints: "GHOST 0;1 0 0" sets long_ghost to 1 and the others to 0.
    text_reader(text).scan(record.long_ghost, record.turn_ghost, record.spare);
}

std::string equipment_write_ghost(const equipment& record) {
    return string_printf("GHOST 0;%i %i %i\n", record.long_ghost, record.turn_ghost, record.spare);
}

bool parse_equipment(std::string_view line, equipment& record) {
    return parse_keyword_line("parse_equipment", equipment_keyword_table, line, record);
}

std::optional<int> load_equipment(const std::string& path, equipment& record) {
    const auto lines = read_lines(path);
    if (!lines) {
        return std::nullopt;
    }
    // Cleared after the file has opened, so that values it does not mention become 0 instead of
    // staying from an earlier load.
    record = {};
    int failures = 0;
    for (const std::string& line : *lines) {
        if (!parse_equipment(line, record)) {
            print_error("load_equipment failed to parse %s\n", line.c_str());
            ++failures;
        }
    }
    return failures;
}

bool save_equipment(const std::string& path, const equipment& record) {
    std::string text;
    for (const equipment_keyword& row : equipment_keyword_table) {
        text += row.write(record);
    }
    if (!write_file_atomically(path, text)) {
        print_error("save_equipment failed to open %s\n", path.c_str());
        return false;
    }
    return true;
}

void load_own_equipment(std::string_view account) {
    if (const auto path = equipment_path(account)) {
        load_equipment(*path, own_equipment);
    }
}

void save_own_equipment(std::string_view account) {
    if (const auto path = equipment_path(account)) {
        ensure_parent_dirs(*path);
        save_equipment(*path, own_equipment);
    }
}

} // namespace zv
