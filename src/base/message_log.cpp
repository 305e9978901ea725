#include "base/message_log.h"

#include "base/checks.h"
#include "base/events.h"
#include "base/options.h"
#include "base/text/utf16.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace zv {

namespace {

constexpr int chat_left = 8;
constexpr int chat_bottom_margin = 80;
constexpr int max_chat_rows = 20;
constexpr std::size_t longest_unbroken_word = 20;

int current_chat_channel = 0;
std::optional<int> chat_wrap_width;

struct posted_message {
    int channel;
    std::string text;
    msg_type type;
};

std::mutex posted_mutex;
std::vector<posted_message> posted_messages;

bool is_channel(int channel) {
    return is_index_of(channel, chat_channels);
}

int color_of(msg_type type) {
    using enum msg_type;
    constexpr std::pair<msg_type, int> colors[] = {
        {server, color_msg_server},   {server | url, color_msg_urlserver},
        {system, color_msg_ingame},   {system | url, color_msg_gamurl},
        {user, color_msg_user},       {user | url, color_msg_url},
        {player, color_msg_player},   {player | url, color_msg_url},
        {whisper, color_msg_whisper},
    };
    const auto row = std::ranges::find(colors, type, &std::pair<msg_type, int>::first);
    return row == std::end(colors) ? color_msg_notype : row->second;
}

bool holds_url(std::u16string_view line) {
    return std::ranges::any_of(url_prefixes, [line](std::u16string_view prefix) {
        const std::size_t start = line.find(prefix);
        const std::u16string_view address = start == line.npos ? u"" : line.substr(start + prefix.size());
        return !address.empty() && is_alnum_utf16(address.front()) && address.find(u'.') != address.npos;
    });
}

// Gives the view its lines, and stands it on the chat bar.
void place_view(chat_channel& channel) {
    channel.view.setLines(channel.count, channel.visible_rows);
    const int height = channel.view.visibleRows() * chat_row_height;
    channel.view.setGeometry(chat_left, option_value(opt::height) - chat_bottom_margin - height,
                             chat_row_height);
}

void empty_channel(chat_channel& channel) {
    channel.ring.fill({});
    channel.count = 0;
    channel.oldest = 0;
    channel.visible_rows = default_chat_rows;
    channel.view = {};
    place_view(channel);
    chat_changed = true;
}

struct line_break {
    std::size_t line_end;
    std::size_t rest_start;
};

// Where the first line of a text that is wider than `limit` ends.
line_break find_line_break(std::u16string_view text, int limit) {
    std::size_t word_start = 0;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        if (text[i] == u' ') {
            if (on_log.text_width(text.substr(0, i)) >= limit) {
                break;
            }
            word_start = i + 1;
        } else if (i - word_start > longest_unbroken_word && on_log.text_width(text.substr(0, i)) > limit) {
            return {i, i};
        }
    }
    if (word_start == 0) {
        // A short word that is too wide all by itself gets a line of its own.
        return {i, std::min(i + 1, text.size())};
    }
    return {word_start - 1, word_start};
}

} // namespace

void chat_echo(std::string_view text, msg_type type) {
    chat_print_utf8(current_chat_channel, text, type);
}

void chat_echo_nohook(std::string_view text, msg_type type) {
    chat_print_utf8(current_chat_channel, text, type, console_hook::skip);
}

void chat_print_current(std::u16string_view text, msg_type type) {
    chat_print(current_chat_channel, text, type);
}

void show_system_message(std::string_view text) {
    chat_echo(text, msg_type::system);
}

void chat_echo_to(int channel, std::string_view text, msg_type type) {
    chat_print_utf8(channel, text, type);
}

void chat_print_utf8(int channel, std::string_view text, msg_type type, console_hook hook) {
    chat_text units;
    chat_print(channel, utf8_to_utf16(units.buffer(), text), type, hook);
}

void chat_print(int channel, std::u16string_view text, msg_type type, console_hook hook) {
    constexpr int low_byte = 0xFF;
    const chat_text message = text;
    if (!is_channel(channel) ||
        (hook == console_hook::fire && on_log.message_offered(message, static_cast<int>(type) & low_byte))) {
        return;
    }
    std::u16string_view rest = message;
    while (!rest.empty() && chat_wrap_width && on_log.text_width(rest) > *chat_wrap_width) {
        const line_break cut = find_line_break(rest, *chat_wrap_width);
        chat_append_line(channel, rest.substr(0, cut.line_end), type);
        rest.remove_prefix(cut.rest_start);
    }
    if (!rest.empty()) {
        chat_append_line(channel, rest, type);
    }
    if (channel != current_chat_channel) {
        on_log.tab_has_news(channel);
    }
}

void chat_append_line(int channel, std::u16string_view line, msg_type type) {
    if (!is_channel(channel)) {
        return;
    }
    chat_channel& log = chat_channels[channel];
    const bool was_full = log.count == chat_line_capacity;
    const bool was_at_end = log.view.showsLastLine();
    const msg_type line_type = holds_url(line) ? type | msg_type::url : type;
    log.ring[log.ring_index(log.count)] = {line, line_type, color_of(line_type)};
    if (was_full) {
        log.oldest = log.ring_index(1);
    } else {
        ++log.count;
    }

    place_view(log);
    const bool near_end = log.count - log.view.selectedLine() <= log.visible_rows;
    if (was_at_end || near_end || has_type(type, msg_type::player)) {
        log.view.scrollToEnd();
    } else if (was_full) {
        log.view.up();
    }
    chat_changed = true;
}

void chat_post(int channel, std::string_view text, msg_type type) {
    const std::scoped_lock lock(posted_mutex);
    posted_messages.push_back({channel, std::string(text), type});
}

void chat_print_posted() {
    std::vector<posted_message> messages;
    {
        const std::scoped_lock lock(posted_mutex);
        messages.swap(posted_messages);
    }
    for (const posted_message& message : messages) {
        chat_echo_to(message.channel, message.text, message.type);
    }
}

void chat_init_channels() {
    for (chat_channel& channel : chat_channels) {
        channel.id = free_channel_id;
        channel.type = channel_type::free;
        channel.name.clear();
    }
    current_chat_channel = 0;
    chat_clear_all();
}

void chat_start_fresh() {
    {
        const std::scoped_lock lock(posted_mutex);
        posted_messages.clear();
    }
    chat_init_channels();
}

void chat_clear_all() {
    std::ranges::for_each(chat_channels, empty_channel);
    selected_url_line = no_line;
}

std::optional<int> chat_find_channel(int id) {
    const auto channel = std::ranges::find(chat_channels, id, &chat_channel::id);
    if (channel == chat_channels.end()) {
        return std::nullopt;
    }
    return static_cast<int>(channel - chat_channels.begin());
}

std::optional<int> chat_open_channel(int id, std::string_view name) {
    if (const std::optional<int> open = chat_find_channel(id); open && id != free_channel_id) {
        return open;
    }
    const std::optional<int> tab = on_log.tab_wanted(name);
    if (!tab || !is_channel(*tab)) {
        return std::nullopt;
    }
    chat_channel& channel = chat_channels[*tab];
    channel.id = id;
    channel.name = name;
    empty_channel(channel);
    return tab;
}

void chat_close_tab(int channel) {
    if (!is_channel(channel)) {
        return;
    }
    chat_channels[channel].id = free_channel_id;
    chat_channels[channel].type = channel_type::free;
    if (channel == current_chat_channel) {
        chat_set_current(0);
    }
    on_log.tab_closed(channel);
}

void chat_set_tab_title(int channel, std::string_view title) {
    if (is_channel(channel)) {
        on_log.tab_renamed(channel, title);
    }
}

void chat_set_channel_type(int channel, channel_type type) {
    if (is_channel(channel)) {
        chat_channels[channel].type = type;
    }
}

std::string_view chat_channel_name(int channel) {
    return is_channel(channel) ? chat_channels[channel].name.view() : "";
}

void chat_set_channel_name(int channel, std::string_view name) {
    if (is_channel(channel)) {
        chat_channels[channel].name = name;
    }
}

void chat_set_current(int channel) {
    if (is_channel(channel)) {
        current_chat_channel = channel;
        selected_url_line = no_line;
        chat_changed = true;
    }
}

int chat_get_current() {
    return current_chat_channel;
}

chat_channel& chat_current_channel() {
    return chat_channels[current_chat_channel];
}

channel_type chat_channel_type() {
    return chat_current_channel().type;
}

ChatScrollView& chat_current_view() {
    return chat_current_channel().view;
}

int chat_line_count() {
    return chat_current_channel().count;
}

int chat_oldest_line() {
    return chat_current_channel().oldest;
}

int chat_visible_lines() {
    return chat_current_channel().visible_rows;
}

msg_type chat_line_type(int ring_index) {
    return is_index(ring_index, chat_line_capacity) ? chat_current_channel().ring[ring_index].type
                                                    : msg_type::none;
}

void chat_set_visible_lines(int rows) {
    for (chat_channel& channel : chat_channels) {
        channel.visible_rows = std::clamp(rows, 0, max_chat_rows);
        place_view(channel);
        channel.view.scrollToEnd();
    }
}

void chat_set_wrap_limits() {
    constexpr int chat_width = 560;
    constexpr float widest_glyph = 16;
    constexpr int guard_pixels = 584;
    constexpr int guard_glyphs = 32;
    const float scale = on_log.font_scale();
    // In a font so large that a line holds only a few words, nothing is wrapped.
    const int chat_wrap_guard = guard_pixels / std::max(static_cast<int>(scale), 1) - guard_glyphs;
    chat_wrap_width.reset();
    if (chat_wrap_guard > 0) {
        chat_wrap_width = chat_width - static_cast<int>(widest_glyph * scale);
    }
}

void chat_relayout() {
    chat_set_wrap_limits();
    chat_set_visible_lines(default_chat_rows);
    for (int channel = 0; channel < chat_channel_count; ++channel) {
        const chat_channel& log = chat_channels[channel];
        const bool in_use = log.id != free_channel_id || log.type != channel_type::free;
        // The main tab is always there, and has no name of its own to put over its caption.
        if (in_use && !log.name.empty()) {
            on_log.tab_restored(channel, log.name);
        }
    }
    on_log.laid_out();
}

bool chat_hover_url() {
    const chat_channel& log = chat_current_channel();
    const int hovered = log.view.hoverLine() + log.view.scrollOffset();
    int url_line = no_line;
    if (log.view.hoverLine() != no_line && has_type(log.line(hovered).type, msg_type::url)) {
        const int into_text = log.view.hoverX() - chat_left;
        if (into_text >= 0 && into_text <= on_log.text_width(log.line(hovered).text)) {
            url_line = log.ring_index(hovered);
        }
    }
    chat_changed = chat_changed || url_line != selected_url_line;
    selected_url_line = url_line;
    return url_line != no_line;
}

const chat_line* chat_selected_url_line() {
    return selected_url_line == no_line ? nullptr : &chat_current_channel().ring[selected_url_line];
}

} // namespace zv
