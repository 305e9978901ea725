/*
 * Asks the web host about a name and password and keeps the reply. Every way out of account_login
 * passes through answer, so login_reply_text belongs to the latest attempt. The logged-in flag is
 * separate: account_login does not touch it, and it changes only through set_logged_in and
 * clear_logged_in.
 */
#include "net/account/login.h"

#include "base/format.h"
#include "base/hosts.h"
#include "base/math/md5.h"
#include "base/text/strings.h"
#include "net/connection/http.h"

#include <atomic>

namespace zv {
namespace {

constexpr std::size_t max_shown_reply = 255;

// The updater may set it from the download thread.
std::atomic<bool> logged_in = false;
std::string login_reply;

login_result answer(login_result result, std::string_view reply) {
    // A shorter reply is kept whole, since substr stops at the end of the text.
    login_reply = reply.substr(0, max_shown_reply);
    return result;
}

// A name that is nothing but a clan tag is no name.
std::string name_without_clan(std::string_view name) {
    // The first closing bracket must also be the last character: "[abc]" gives an empty name,
    // while "[abc]def" goes on to split_clan_name.
    const bool only_a_tag = name.starts_with('[') && name.find(']') == name.size() - 1;
    return only_a_tag ? std::string() : split_clan_name(name).name.str();
}

} // namespace

login_result account_login(std::string_view name, std::string_view password,
                           std::chrono::seconds connect_limit) {
    const std::string user = name_without_clan(name);
    if (user.empty()) {
        return answer(login_result::refused, "username is empty");
    }
    const auto page = host_url(host_setting::web_host, "/cp/login.php");
    if (!page) {
        return answer(login_result::transfer_failed, missing_host_message(host_setting::web_host));
    }
    const std::string query = "?username=" + url_encode(user) + "&md5password=" + md5_string_hex(password);
    const auto [status, body] = http_ask(*page + query, std::nullopt, connect_limit);
    if (status.is_start_failure()) {
        return answer(login_result::refused, "error : failed to start initialize curl");
    }
    if (!status.ok()) {
        return answer(login_result::transfer_failed, string_printf("error : %s", status.text()));
    }
    // The whole body must match, so even a line break after PASS makes it a refusal.
    return answer(body == "PASS" ? login_result::accepted : login_result::refused, body);
}

const std::string& login_reply_text() {
    return login_reply;
}

std::string lost_password_url() {
    return host_url(host_setting::forum_host, "/login.php?do=lostpw").value_or("");
}

bool is_logged_in() {
    return logged_in;
}

void set_logged_in() {
    logged_in = true;
}

void clear_logged_in() {
    logged_in = false;
}

} // namespace zv
