/*
 * Carries out console commands over servers, chat rooms, downloads, buddies and the account,
 * mostly by checking a condition and passing the work on to the net modules. Requests to a room go
 * either as text on the current tab or through a sender function, and are dropped outside a
 * multiplayer game. Logging in and being remembered are separate steps that share the pending
 * login: cmd_login fills it, cmd_remember_me copies it into the account and saves it, and
 * cmd_forget_me clears both.
 */
#include "app/console/online_commands.h"

#include "app/console/console.h"
#include "base/account.h"
#include "base/format.h"
#include "base/hosts.h"
#include "base/message_log.h"
#include "base/number_readers.h"
#include "base/text/strings.h"
#include "game/state/world_state.h"
#include "net/account/login.h"
#include "net/account/saved_login.h"
#include "net/downloads/downloads.h"
#include "net/game_server/client.h"
#include "net/game_server/senders.h"
#include "net/rooms/browser.h"
#include "net/rooms/buddies.h"
#include "net/rooms/chat_rooms.h"
#include "net/rooms/server_list.h"

#include <algorithm>
#include <string>

namespace zv {

namespace {

// "host:port" of a setting; nothing, and the user is told, when it is not set.
std::optional<std::string> required_address(host_setting setting) {
    const std::optional<host_address> host = host_address_of(setting);
    if (!host) {
        show_system_message(missing_host_message(setting));
        return std::nullopt;
    }
    return address_text_of(*host);
}

// Joins the two with a blank, so "op" and "uke" go out as "op uke". The tab is the one that is
// current at the time of the call.
void send_on_tab(std::string_view command, std::string_view argument) {
    if (is_multiplayer()) {
        net_send_to_tab(chat_get_current(), std::string(command) + " " + std::string(argument));
    }
}

// The argument types are deduced from the sender and from the values alike, so they have to match
// exactly: a std::string for a sender that takes a string_view does not compile. A sender without
// arguments works too, with an empty pack.
template <typename... Argument>
void ask_server(void (*send)(Argument...), Argument... argument) {
    if (is_multiplayer()) {
        send(argument...);
    }
}

void tell_about_buddy(std::string_view name, const char* news) {
    show_system_message(std::string(name) + news);
}

// Called only after the list in memory has changed; when saving fails, that change stays and only
// the message tells of it.
void save_buddies() {
    if (!buddy_save()) {
        show_system_message("Unable to save your buddies list.");
    }
}

} // namespace

void join_room(std::string_view room) {
    // When no lobby host is set, required_address has already told the user, and nothing is
    // connected.
    if (const auto lobby = required_address(host_setting::lobby_host)) {
        net_connect_lobby(*lobby, room);
    }
}

void cmd_chat(std::string_view room) {
    if (const auto lobby = required_address(host_setting::lobby_host)) {
        chat_room_join(*lobby, room);
    }
}

void cmd_connect(std::string_view address) {
    net_connect_server(address);
}

void cmd_reconnect() {
    net_connect_server(last_server_address);
}

void cmd_list() {
    ServerList& list = get_server_list();
    // Read once, so that the loop and the number of chat rows use the same count even if the list
    // changes meanwhile.
    const int rooms = list.count();
    long long users = 0;
    for (int slot = 0; slot < rooms; ++slot) {
        const server_info room = list.read(slot);
        // A room without a server line is shown by its place, counted from 1, and its address, and
        // its users stay out of the total: rooms with 3 and 5 users and one such room give 8.
        if (room.has_server_line) {
            console_print(string_printf("%s %i/%i %s", room.name.c_str(), room.users, room.max_users,
                                        room.description.c_str()));
            users += room.users;
        } else {
            console_print(string_printf("#%i %s %i/%i No Connection..", slot + 1, room.address.c_str(),
                                        room.users, room.max_users));
        }
    }
    console_print(string_printf("# concurrent users : %lli", users));
    // No rows at all would hide the chat.
    if (rooms > 0) {
        chat_set_visible_lines(rooms);
    }
}

void cmd_refresh() {
    show_system_message("refreshing server list");
    browser_start_thread();
}

void cmd_search(std::string_view pattern) {
    show_system_message("searching for " + std::string(pattern));
    // Every name contains the empty text, so "*" finds all players. Pattern and names are both put
    // in lower case, which makes the search ignore case.
    const std::string wanted = pattern == "*" ? "" : str_lower(pattern);
    ServerList& list = get_server_list();
    int found = 0;
    for (int slot = 0; slot < list.count(); ++slot) {
        const server_info room = list.read(slot);
        // The first empty name ends a room's players, so the entries after it are not looked at.
        for (auto name = room.players.begin(); name != room.players.end() && !name->empty(); ++name) {
            if (str_contains(str_lower(*name), wanted)) {
                console_print(room.name.str() + " " + name->str());
                ++found;
            }
        }
    }
    // Three matches give 5 rows. With no match the number of rows stays as it was.
    if (found > 0) {
        constexpr int rows_of_context = 2;
        chat_set_visible_lines(found + rows_of_context);
    }
}

void cmd_download(std::string_view name) {
    show_system_message("downloading customs for " + std::string(name));
    if (!host_url(host_setting::content_host)) {
        show_system_message(missing_host_message(host_setting::content_host));
    }
    // The clan is split off and the rest put in lower case, so the same player is queued under one
    // name however it was typed.
    download_enqueue(split_clan_name_lower(name).name);
}

void cmd_add_buddy(std::string_view name) {
    if (!buddy_add(name)) {
        // Nothing changed, so the list is not saved again.
        tell_about_buddy(name, " is already in your buddies list.");
        return;
    }
    tell_about_buddy(name, " was added to your buddies list.");
    save_buddies();
}

void cmd_remove_buddy(std::string_view name) {
    if (!buddy_remove(name)) {
        tell_about_buddy(name, " is not in your buddies list.");
        return;
    }
    tell_about_buddy(name, " was removed from your buddies list.");
    save_buddies();
}

void cmd_list_buddies() {
    const std::vector<std::string> names = buddy_names();
    if (names.empty()) {
        console_print("You didn't add any buddy yet. Use /addbuddy or /ab to add one.");
        console_print("e.g.: /addbuddy uke");
        return;
    }
    console_print("Your buddies:");
    std::ranges::for_each(names, console_print);
    // Only ever enlarges the chat, unlike cmd_list; the extra row is for the title. Twelve buddies
    // need 13 rows, while 4 buddies leave a chat of 10 rows at 10.
    chat_set_visible_lines(std::max(chat_visible_lines(), static_cast<int>(names.size()) + 1));
}

void cmd_login(std::string_view text) {
    std::string_view name;
    std::string_view password;
    text_reader(text).scan(name, password);
    // Stored before the request is sent and without waiting for an answer. The account itself is
    // not touched here, so cmd_remember_me can pick up the pair later.
    pending_login_name = name;
    pending_login_password = password;
    net_send_mlogin(name, password);
}

void cmd_remember_me() {
    // Both halves are needed: with only a name or only a password pending, the account stays as it
    // is and is saved in that form.
    const bool pending = !pending_login_name.empty() && !pending_login_password.empty();
    if (pending) {
        account_name = pending_login_name;
        account_password = pending_login_password;
    }
    // The name is kept as the account holds it, so that the file and the account agree.
    const bool saved = !account_name.empty() && save_login(account_name.view(), account_password);
    show_system_message(saved ? "Your account is remembered!" : "Unable to remember your account");
}

void cmd_forget_me() {
    clear_logged_in();
    account_name.clear();
    // The pending login is cleared as well, or a later cmd_remember_me would bring the account
    // back.
    for (login_string* text : {&account_password, &pending_login_name, &pending_login_password}) {
        text->clear();
    }
    // The message tells only about the saved login; the copies in memory are gone by now even when
    // removing it fails.
    show_system_message(forget_login() ? "Your account is forgotten!" : "Unable to forget your account");
}

void cmd_whisper(std::string_view text) {
    text_reader reader(text);
    // "uke good game" whispers "good game" to uke. The name has to be taken first, as the rest of
    // the line is what remains after it; without a name nothing is sent.
    if (const auto name = reader.next_word()) {
        ask_server(net_send_whisper, *name, reader.rest_of_line());
    }
}

void cmd_spec() {
    // Checked here and not through ask_server, because the message too must stay away outside a
    // room. It tells that the request was sent, not that the server agreed.
    if (is_multiplayer()) {
        net_send_spec();
        show_system_message("joining spectators");
    }
}

void cmd_enter() {
    if (is_multiplayer()) {
        net_send_enter();
        show_system_message("enter bout list");
    }
}

// clang-format off
void cmd_emote(std::string_view text) { send_on_tab("emote", text); }
// Like the other commands on send_on_tab, this goes out as a line of text on the current tab.
void cmd_pass(std::string_view password) { send_on_tab("pass", password); }
void cmd_op(std::string_view name) { send_on_tab("op", name); }
void cmd_deop(std::string_view name) { send_on_tab("deop", name); }

// From here on each request has a sender function of its own and does not depend on the current
// tab here.
void cmd_rpg(std::string_view values) { ask_server(net_send_rpg, values); }
void cmd_kick(std::string_view name) { ask_server(net_send_kick, name); }
void cmd_mute(std::string_view name) { ask_server(net_send_mute, name); }
void cmd_unmute(std::string_view name) { ask_server(net_send_unmute, name); }
void cmd_nudge(std::string_view name_and_place) { ask_server(net_send_nudge, name_and_place); }
void cmd_nudgeup(std::string_view name) { ask_server(net_send_nudgeup, name); }
void cmd_nudgedown(std::string_view name) { ask_server(net_send_nudgedown, name); }
void cmd_fspec(std::string_view name) { ask_server(net_send_fspec, name); }
void cmd_fenter(std::string_view name) { ask_server(net_send_fenter, name); }
void cmd_fknock(std::string_view name) { ask_server(net_send_fknock, name); }
void cmd_specall() { ask_server(net_send_specall); }
void cmd_scramble() { ask_server(net_send_scramble); }
void cmd_lockdown() { ask_server(net_send_lockdown); }
void cmd_knockout() { ask_server(net_send_knockout); }
// clang-format on

} // namespace zv
