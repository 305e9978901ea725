#pragma once

#include "net/downloads/update_log.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// The version list names the program's own files, the other one its data.
enum class update_list_kind { version, data };

// A listed file that is missing or differs.
struct update_entry {
    std::string remote_path;
    std::string local_path;
    std::string checksum;
    bool is_code = false;
};

// The path with its last four characters replaced.
std::string with_extension(std::string_view path, std::string_view extension);

// The files of a downloaded list that need fetching and may be fetched; every other line that is no
// comment and not up to date is logged. Code is skipped when `code_refusal` gives a reason. Nothing when the
// list is missing or is an error page.
std::optional<std::vector<update_entry>> update_read_list(const std::string& list_file, update_list_kind kind,
                                                          std::string_view code_refusal, update_log& log);

} // namespace zv
