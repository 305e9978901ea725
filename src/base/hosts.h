#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zv {

// The keys of hosts.cfg. None is set by default, and then nothing is contacted.
enum class host_setting {
    game_host,
    master_host,
    lobby_host,
    web_host,
    forum_host,
    content_host,
    file_list_url,
    anonymous_login,
};

inline constexpr int default_game_port = 20184;
inline constexpr int default_master_port = 22000;
inline constexpr int default_lobby_port = 22001;

// Where a TCP server listens.
struct host_address {
    std::string name;
    int port = 0;

    friend bool operator==(const host_address&, const host_address&) = default;
};

// Replaces all settings by those of the file; a missing file sets none. Any thread may read them.
void load_hosts(std::string_view path = "hosts.cfg");

void set_host(host_setting setting, std::string_view value);

// The setting as written; empty when it is not set.
std::string host_value(host_setting setting);

// Splits "name" or "name:port"; nothing when the name is empty or the port is no port.
std::optional<host_address> parse_host_address(std::string_view text, int default_port);

// The address of the game, master or lobby host, on its usual port unless the setting names one.
std::optional<host_address> host_address_of(host_setting setting);

// The URL of `path` ("/cp/login.php") on an HTTP host, with http:// unless the setting names a scheme.
std::optional<std::string> host_url(host_setting setting, std::string_view path = {});

// What to tell the user when an action needs a setting that is missing.
std::string missing_host_message(host_setting setting);

} // namespace zv
