#include "game/customs/customs_file.h"

#include "base/paths.h"
#include "game/customs/custom_lines.h"
#include "game/customs/keyword_file.h"

namespace zv {

std::optional<std::string> custom_folder(std::string_view folder_name) {
    if (!is_safe_file_name(folder_name) || folder_name.find("..") != std::string_view::npos) {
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
    customs = {};
    const auto lines = read_lines(path);
    if (!lines) {
        return std::nullopt;
    }
    int failures = 0;
    for (const std::string& line : *lines) {
        if (!parse_custom(line, customs)) {
            print_error("load_customs failed to parse '%s' in file %s\n", line.c_str(), path.c_str());
            ++failures;
        }
    }
    return failures;
}

bool save_customs(const std::string& path, const player_customs& customs) {
    return save_keyword_file("save_customs", custom_keyword_table(), path, customs);
}

} // namespace zv
