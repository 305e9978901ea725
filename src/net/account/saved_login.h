#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zv {

struct saved_login {
    std::string name;
    std::string password;
};

// Remembers a login in zv_login.dat, with the password sealed, and counts the player as logged in.
bool save_login(std::string_view name, std::string_view password);

// Leaves zv_login.dat empty.
bool forget_login();

// The remembered login; nothing when there is none or its password cannot be unsealed. Any thread.
std::optional<saved_login> load_login();

// The same, cut to the length of the account texts; when there is one the player counts as logged in.
std::optional<saved_login> load_login_local();

} // namespace zv
