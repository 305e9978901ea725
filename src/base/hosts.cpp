/*
 * Keeps the host settings in one table, which load_hosts and set_host fill and host_value copies
 * from, under a shared mutex. Addresses, URLs and error messages are built from such copies, so no
 * reference to a stored value leaves the lock.
 */
#include "base/hosts.h"

#include "base/files.h"
#include "base/format.h"
#include "base/number_readers.h"
#include "base/text/strings.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace zv {

namespace {

// A default_port of 0 means there is no usual port; parse_host_address then accepts only text that
// names one.
struct host_row {
    const char* key;
    int default_port = 0;
    std::string value;
};

// In the order of `host_setting`.
std::array host_rows{
    host_row{"game_host", default_game_port},
    host_row{"master_host", default_master_port},
    host_row{"lobby_host", default_lobby_port},
    host_row{"web_host"},
    host_row{"forum_host"},
    host_row{"content_host"},
    host_row{"file_list_url"},
    host_row{"anonymous_login"},
};

// Not recursive: code that holds it must not call host_value or set_host.
std::mutex values_mutex;

// The enumerator is the index, unchecked, so a new setting needs its row at the same position.
host_row& row_of(host_setting setting) {
    return host_rows[static_cast<std::size_t>(setting)];
}

} // namespace

void load_hosts(std::string_view path) {
    // Held from clearing to the last line, so that readers never meet a half-loaded table. If a
    // key comes twice, the later line wins.
    const std::scoped_lock lock(values_mutex);
    for (host_row& row : host_rows) {
        row.value.clear();
    }
    for (const std::string& line : read_lines(path).value_or(std::vector<std::string>())) {
        const auto [key, value] = split_setting_line(line);
        if (const auto row = std::ranges::find(host_rows, key, &host_row::key); row != host_rows.end()) {
            row->value = value;
        } else if (!key.empty()) {
            print_error("Unknown setting %.*s in %.*s\n", ZV_VIEW_ARGS(key), ZV_VIEW_ARGS(path));
        }
    }
}

void set_host(host_setting setting, std::string_view value) {
    const std::scoped_lock lock(values_mutex);
    row_of(setting).value = value;
}

std::string host_value(host_setting setting) {
    const std::scoped_lock lock(values_mutex);
    return row_of(setting).value;
}

std::optional<host_address> parse_host_address(std::string_view text, int default_port) {
    constexpr int highest_port = 65535;
    text_reader reader(str_trim(text));
    const std::string_view name = reader.next_until(":");
    // A colon without a number gives port 0, which the range check below rejects along with 65536.
    const int port = reader.skip(":") ? reader.next_decimal().value_or(0) : default_port;
    if (name.empty() || !reader.at_end() || port < 1 || port > highest_port) {
        return std::nullopt;
    }
    return host_address{std::string(name), port};
}

std::optional<host_address> host_address_of(host_setting setting) {
    // The port needs no lock, as loading and setting change only the values.
    return parse_host_address(host_value(setting), row_of(setting).default_port);
}

std::optional<std::string> host_url(host_setting setting, std::string_view path) {
    std::string url = host_value(setting);
    if (url.empty()) {
        return std::nullopt;
    }
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        url.insert(0, "http://");
    }
    // Keeps one slash at the seam: "name/" and "/cp" join as "name/cp".
    if (url.ends_with('/') && path.starts_with('/')) {
        url.pop_back();
    }
    return url.append(path);
}

// For use after a lookup has failed: whatever value is set gets called invalid, without being
// parsed again.
std::string missing_host_message(host_setting setting) {
    const char* problem = host_value(setting).empty() ? "is not set" : "is not a valid address";
    return string_printf("%s %s in hosts.cfg", row_of(setting).key, problem);
}

} // namespace zv
