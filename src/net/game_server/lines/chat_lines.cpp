/*
 * Shows a game server's chat lines in the chat tabs and hands banners and announcements to the
 * callbacks in on_net. Whispers take the longest path: the text is split into sender, name and
 * message, a conversation tab is looked up or opened, and the message goes there or, without a
 * tab, to the main tab. whisper_partner, which net_send_whisper fills, supplies the title when the
 * player's own whisper has to open a tab.
 */
#include "net/game_server/lines/handlers.h"

#include "base/account.h"
#include "base/format.h"
#include "base/message_log.h"
#include "base/number_readers.h"
#include "base/text/strings.h"
#include "game/state/world_state.h"
#include "net/events.h"
#include "net/game_server/client.h"

#include <utility>

namespace zv {
namespace {

// The number of a SAY line in which the server itself speaks.
constexpr int server_id = 0;

// The text of a WHISPER line: "12 *name: message".
struct whisper {
    int sender = 0;
    // Both views point into the parsed text, so they must not outlive it.
    std::string_view name;
    std::string_view message;
};

std::optional<whisper> parse_whisper(std::string_view text) {
    constexpr std::size_t max_name_field = 32;
    constexpr std::size_t min_name_field = 3;
    text_reader reader(text);
    whisper read;
    if (!reader.scan_all(read.sender, "*")) {
        return std::nullopt;
    }
    const std::string_view name_field = reader.next_word(max_name_field).value_or("");
    // The field still has its colon here, so a name needs two characters: "ab:" passes and "a:" is
    // refused.
    if (name_field.size() < min_name_field) {
        return std::nullopt;
    }
    read.name = cut_tail(name_field, 1);
    read.message = reader.rest_of_line();
    return read;
}

// The tab of the conversation with a client, opened under the title when there is none yet.
std::optional<int> whisper_tab(int client, std::string_view title) {
    // Refused before any lookup, so no conversation is searched for or opened under this id.
    if (client == free_channel_id) {
        return std::nullopt;
    }
    return title.empty() ? chat_find_channel(client) : chat_open_channel(client, title);
}

// Without a tab the line is marked with a star in the main tab, to stand out from common chat.
void show_whisper(const whisper& said, std::optional<int> tab) {
    if (tab) {
        chat_echo_to(*tab, string_printf("%.*s: %.*s", ZV_VIEW_ARGS(said.name), ZV_VIEW_ARGS(said.message)),
                     msg_type::user);
        chat_set_channel_type(*tab, channel_type::whisper);
    } else {
        chat_echo_to(main_tab,
                     string_printf("*%.*s %.*s", ZV_VIEW_ARGS(said.name), ZV_VIEW_ARGS(said.message)),
                     msg_type::whisper);
    }
}

// The server echoes an own whisper with the recipient's id but not its name.
void show_own_whisper(const whisper& said, int recipient) {
    // The empty title makes this a pure lookup. Only when it finds nothing is whisper_partner
    // taken and cleared; if that is empty too, the whisper ends up in the main tab.
    const bool has_tab = whisper_tab(recipient, "").has_value();
    const name_string title = has_tab ? name_string() : std::exchange(whisper_partner, {});
    show_whisper(said, whisper_tab(recipient, title));
}

} // namespace

void net_line_connect(const cmd_args&) {
    chat_echo_to(main_tab, "Player connected", msg_type::server);
}

void net_line_disconnect(const cmd_args& args) {
    const std::string_view text = str_trim(args.text);
    chat_echo_to(main_tab, text, msg_type::server);
    // The empty title keeps a leaving client from getting a new tab, and the second test keeps the
    // text from showing twice in the main tab.
    if (const auto tab = whisper_tab(args.n, ""); tab && *tab != main_tab) {
        chat_echo_to(*tab, text, msg_type::server);
    }
}

void net_line_say(const cmd_args& args) {
    const msg_type speaker = args.n == game.own_client_id ? msg_type::player : msg_type::user;
    // The server's number is tested last and wins, so a line numbered 0 shows as the server's even
    // while own_client_id is 0.
    chat_echo_to(main_tab, str_trim(args.text), args.n == server_id ? msg_type::server : speaker);
}

void net_line_whisper(const cmd_args& args) {
    const auto said = parse_whisper(args.text);
    const bool is_own = said && said->sender == game.own_client_id;
    // The line's number is the recipient and the number in the text is the sender. With own id 12,
    // number 30 and "12 *me: hi" belong to the conversation with 30, while "30 *ann: hi" is filed
    // under its sender. A whisper to oneself, or a text that does not parse, is shown as it came.
    if (!said || (is_own && args.n == game.own_client_id)) {
        chat_echo_to(main_tab, str_trim(args.text), msg_type::whisper);
    } else if (is_own) {
        show_own_whisper(*said, args.n);
    } else {
        show_whisper(*said, whisper_tab(said->sender, said->name));
    }
}

void net_line_centerprint(const cmd_args& args) {
    on_net.banner_received(str_trim(args.text));
}

void net_line_announce(const cmd_args& args) {
    on_net.announcement_received(args.n, args.text);
}

} // namespace zv
