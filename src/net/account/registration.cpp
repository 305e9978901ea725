/*
 * Registers an account in three stages: the form is checked here, posted to the forum host, and
 * the reply is read. Each stage can give an objection, and the first one ends the attempt; no
 * objection means success. register_account keeps the text in status until the next attempt, and a
 * successful attempt leaves it empty.
 */
#include "net/account/registration.h"

#include "base/hosts.h"
#include "base/text/strings.h"
#include "base/text/utf16.h"
#include "net/connection/http.h"

#include <algorithm>
#include <optional>

namespace zv {
namespace {

constexpr std::size_t min_name_length = 3;
constexpr std::size_t max_name_length = 10;
constexpr const char* name_not_alphanumeric = "Username must be alpha numeric";

// The reason why a registration failed; nothing when it did not.
using objection = std::optional<std::string>;

std::string status;

// The length is counted in UTF-16 units, not in bytes: ten letters of two UTF-8 bytes each are
// within the limit, though they take 20 bytes.
objection check_name(std::u16string_view name) {
    if (name.empty()) {
        return "Please enter your username!";
    }
    if (name.size() < min_name_length) {
        return "Your username is lesser than 3 characters!";
    }
    if (name.size() > max_name_length) {
        return "Your username is more than 10 characters!";
    }
    return std::ranges::all_of(name, is_alnum_utf16) ? objection() : name_not_alphanumeric;
}

// Reports one problem at a time, in the order name, password, retyped password, mismatch.
objection check_form(const registration_form& form) {
    if (auto problem = check_name(utf8_to_utf16(form.name))) {
        return problem;
    }
    if (form.password.empty()) {
        return "Please enter your password";
    }
    if (form.retyped_password.empty()) {
        return "Please retype your password";
    }
    return form.password == form.retyped_password ? objection() : "Mismatching passwords";
}

std::string encode(const registration_form& form) {
    // An empty address leaves the whole field out of the request.
    const std::string email = form.email.empty() ? "" : "&email=" + url_encode(form.email);
    // The values are encoded so that a password such as a&b stays one value and does not start a
    // new field.
    return "username=" + url_encode(form.name) + email + "&password=" + url_encode(form.password);
}

// Prefers the web host and falls back to the forum host; the result is empty when neither is set.
std::string web_site() {
    const std::string web_host = host_value(host_setting::web_host);
    return web_host.empty() ? host_value(host_setting::forum_host) : web_host;
}

std::string network_error() {
    return "Network Error! Please create your account from " + web_site();
}

// The marks are looked for anywhere in the body and in this order, so a body with both OK and
// ERROR 0 counts as a success. A body with none of them is reported as a network error.
objection read_reply(std::string_view body) {
    if (str_contains(body, "OK")) {
        return std::nullopt;
    }
    if (str_contains(body, "ERROR 0")) {
        return "That username is already in use or does not meet the administrator's standards";
    }
    return str_contains(body, "ERROR 1") ? name_not_alphanumeric : network_error();
}

objection try_to_register(const registration_form& form, std::chrono::seconds connect_limit) {
    if (auto problem = check_form(form)) {
        return problem;
    }
    // The host is looked up after the form check, so a mistake in the form is reported even while
    // no host is set.
    const auto page = host_url(host_setting::forum_host, "/gen_account.php");
    if (!page) {
        return missing_host_message(host_setting::forum_host);
    }
    const http_reply reply = http_ask(*page, encode(form), connect_limit);
    if (reply.status.is_start_failure()) {
        return "Error! Please create your account from " + web_site();
    }
    if (!reply.status.ok()) {
        return network_error() + ". " + reply.status.text();
    }
    return read_reply(reply.body);
}

} // namespace

bool register_account(const registration_form& form, std::chrono::seconds connect_limit) {
    const objection problem = try_to_register(form, connect_limit);
    status = problem.value_or("");
    return !problem;
}

// The reference stays valid, but the text behind it changes with the next attempt.
const std::string& registration_status() {
    return status;
}

std::string registration_status_wrapped(int width) {
    return str_word_wrap(registration_status(), width);
}

} // namespace zv
