#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zv {

// Seals a secret as one word of ASCII that only this user can open. The key is made on first use and
// kept in the user folder; without one there is no result.
std::optional<std::string> seal_secret(std::string_view secret);

// Whether a text has the form that seal_secret gives.
bool is_sealed_secret(std::string_view text);

// The secret in a sealed text; nothing when it was altered or sealed under another key.
std::optional<std::string> unseal_secret(std::string_view sealed);

} // namespace zv
