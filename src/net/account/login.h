#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace zv {

enum class login_result { accepted, refused, transfer_failed };

// Asks the web host whether name and password match, and waits for the answer. When they do not,
// login_reply_text says why.
login_result account_login(std::string_view name, std::string_view password,
                           std::chrono::seconds connect_limit);

// The body of the last login reply, or an error text.
const std::string& login_reply_text();

// The page on which a forgotten password is reset; empty while no forum host is set.
std::string lost_password_url();

// Whether the player has logged in, now or in an earlier run that remembered it.
bool is_logged_in();
void set_logged_in();
void clear_logged_in();

} // namespace zv
