#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace zv {

struct registration_form {
    std::string_view name;
    std::string_view password;
    std::string_view retyped_password;
    std::string_view email; // optional
};

// Checks the form, posts it to the forum host and waits for the answer. On failure registration_status
// says why.
bool register_account(const registration_form& form, std::chrono::seconds connect_limit);

// The message of the last attempt.
const std::string& registration_status();

// The same, broken into lines of about `width` characters.
std::string registration_status_wrapped(int width);

} // namespace zv
