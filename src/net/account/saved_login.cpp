/*
 * Keeps the player's login in one file between runs. Saving seals the password, encodes both lines
 * and replaces the file atomically; loading decodes the bytes, splits them into lines and unseals
 * the password. A successful save_login or load_login_local also sets the logged-in flag, while
 * load_login and forget_login leave it as it is.
 */
#include "net/account/saved_login.h"

#include "base/account.h"
#include "base/files.h"
#include "base/fixed_string.h"
#include "base/format.h"
#include "base/little_endian.h"
#include "base/text/utf16.h"
#include "net/account/login.h"
#include "platform/secret.h"

namespace zv {
namespace {

// Two lines of UTF-16 little-endian text, each a key and its value.
constexpr std::string_view login_file = "zv_login.dat";
constexpr std::string_view name_key = "user";
constexpr std::string_view password_key = "pass";
constexpr std::size_t max_login_units = 1023;
// Both keys are as long, and a value starts after its key and the one unit, a blank, that follows it.
constexpr std::size_t key_units = name_key.size();
static_assert(password_key.size() == key_units);
// The key takes 4 units and the blank 1, so in "user abc" the value starts at index 5.
constexpr std::size_t value_start = key_units + 1;
constexpr std::size_t max_value_units = 255;

std::string file_bytes_of(std::string_view text) {
    std::string bytes;
    for (const char16_t unit : utf16_from_local(text)) {
        // The low byte goes first whatever the byte order of the machine: the unit 0x0416 is
        // written as 16 04.
        bytes += static_cast<char>(unit & 0xff);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::u16string units_of(std::string_view bytes) {
    std::u16string units;
    // A single byte left at the end is dropped, and units past the limit are not read.
    for (; bytes.size() >= 2 && units.size() < max_login_units; bytes.remove_prefix(2)) {
        units += static_cast<char16_t>(little_endian_value(bytes.substr(0, 2)));
    }
    return units;
}

std::string login_line(std::string_view key, std::string_view value) {
    return file_bytes_of(key) + file_bytes_of(" ") + file_bytes_of(value) + file_bytes_of("\r\n");
}

saved_login parse_login(std::u16string_view text) {
    saved_login login;
    while (const auto piece = wstr_tok(text, u"\r\n")) {
        // A line of 5 units or fewer has no room for a value. Skipping it also keeps both substr
        // calls in range.
        if (piece->size() <= value_start) {
            continue;
        }
        const std::string key = local_from_utf16(piece->substr(0, key_units));
        const std::u16string_view value = piece->substr(value_start);
        const std::string cut_value = local_from_utf16(value.substr(0, max_value_units));
        // A line with another key is ignored, and of two lines with the same key the later one
        // counts.
        if (key == name_key) {
            login.name = cut_value;
        } else if (key == password_key) {
            // A sealed password is longer than the one it holds, which the cut must not lose.
            const std::string whole = local_from_utf16(value);
            login.password = is_sealed_secret(whole) ? whole : cut_value;
        }
    }
    return login;
}

// Without bytes, as when the password could not be sealed, nothing is written and the old file
// stays as it was.
bool store(const std::optional<std::string>& bytes) {
    const bool stored = bytes && write_file_atomically(login_file, *bytes, file_access::owner_only);
    if (!stored) {
        print_error("Unable to store login information\n");
    }
    return stored;
}

std::optional<std::string> sealed_login(std::string_view name, std::string_view password) {
    const auto sealed = seal_secret(password);
    // A password that cannot be sealed gives no text at all, so it is not written in the open
    // instead.
    if (!sealed) {
        return std::nullopt;
    }
    return login_line(name_key, name) + login_line(password_key, *sealed);
}

} // namespace

bool save_login(std::string_view name, std::string_view password) {
    const bool stored = store(sealed_login(name, password));
    if (stored) {
        set_logged_in();
    }
    return stored;
}

bool forget_login() {
    // The file is emptied, not deleted. The next load finds no name in it and gives nullopt.
    return store(std::string());
}

std::optional<saved_login> load_login() {
    const auto bytes = read_file(login_file);
    if (!bytes) {
        print_error("Unable to retrieve login information\n");
        return std::nullopt;
    }
    saved_login login = parse_login(units_of(*bytes));
    // Older files hold the password as it is.
    if (is_sealed_secret(login.password)) {
        // A password that cannot be unsealed becomes empty, and the test below then drops the
        // whole login.
        login.password = unseal_secret(login.password).value_or("");
    }
    if (login.name.empty() || login.password.empty()) {
        return std::nullopt;
    }
    return login;
}

std::optional<saved_login> load_login_local() {
    const auto login = load_login();
    if (!login) {
        return std::nullopt;
    }
    // Rests on the stored login alone; no server is asked here.
    set_logged_in();
    return saved_login{name_string(login->name).str(), login_string(login->password).str()};
}

} // namespace zv
