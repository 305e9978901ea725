#pragma once

// Everything the user is told: 8 channels, one for each chat tab, of 128 lines each.
// The log belongs to the main thread; other threads use `chat_post`.

#include "base/chat_scroll_view.h"
#include "base/colors.h"
#include "base/fixed_string.h"

#include <array>
#include <optional>
#include <string_view>

namespace zv {

inline constexpr int chat_channel_count = 8;
inline constexpr int chat_line_capacity = 128;
inline constexpr int default_chat_rows = 5;
inline constexpr int chat_row_height = 18;
inline constexpr int compact_chat_lines = 4;
inline constexpr int full_chat_lines = 10;
inline constexpr int free_channel_id = -1;

// The bits that say what kind of message a line is, and so choose its colour. Scripts see the numbers.
enum class msg_type { none = 0, server = 1, url = 2, system = 4, user = 8, player = 16, whisper = 32 };

constexpr msg_type operator|(msg_type a, msg_type b) {
    return static_cast<msg_type>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool has_type(msg_type type, msg_type bit) {
    return (static_cast<int>(type) & static_cast<int>(bit)) != 0;
}

enum class channel_type { free = 0, server = 1, whisper = 2, room = 3, local = 4 };

// Whether scripts get to see, and perhaps swallow, a message.
enum class console_hook { fire, skip };

using chat_text = fixed_u16string<300>;

struct chat_line {
    chat_text text;
    msg_type type = msg_type::none;
    int color = color_none;
};

struct chat_channel {
    int id = free_channel_id;
    channel_type type = channel_type::free;
    fixed_string<256> name;
    int oldest = 0;
    int count = 0;
    int visible_rows = default_chat_rows;
    ChatScrollView view;
    std::array<chat_line, chat_line_capacity> ring;

    // The n-th line from the oldest, as the view counts them, and its place in the ring.
    const chat_line& line(int n) const { return ring[ring_index(n)]; }
    int ring_index(int n) const { return (oldest + n) % chat_line_capacity; }
};

inline std::array<chat_channel, chat_channel_count> chat_channels;

// The ring index of the URL line under the mouse in the current channel, or `no_line`.
inline int selected_url_line = no_line;

// Prints to the current channel.
void chat_echo(std::string_view text, msg_type type);
void chat_echo_nohook(std::string_view text, msg_type type);
void chat_print_current(std::u16string_view text, msg_type type);
void show_system_message(std::string_view text);

// Prints to one channel, wrapped to the chat's width. A channel that does not exist is ignored.
void chat_echo_to(int channel, std::string_view text, msg_type type);
void chat_print_utf8(int channel, std::string_view text, msg_type type,
                     console_hook hook = console_hook::fire);
void chat_print(int channel, std::u16string_view text, msg_type type, console_hook hook = console_hook::fire);

// Adds one line as it is, without the hook or wrapping.
void chat_append_line(int channel, std::u16string_view line, msg_type type);

// Leaves a message from any thread; the main thread prints it with `chat_print_posted`, once a frame.
void chat_post(int channel, std::string_view text, msg_type type);
void chat_print_posted();

// Makes every channel free and empty.
void chat_init_channels();

// The log as the program starts: free, empty channels and no message waiting to be printed.
void chat_start_fresh();

// Empties every channel, keeping its tab.
void chat_clear_all();

std::optional<int> chat_find_channel(int id);

// The channel with this id, or a new one in a new tab; nothing when no tab is free.
std::optional<int> chat_open_channel(int id, std::string_view name);
void chat_close_tab(int channel);
void chat_set_tab_title(int channel, std::string_view title);

void chat_set_channel_type(int channel, channel_type type);
std::string_view chat_channel_name(int channel);
void chat_set_channel_name(int channel, std::string_view name);

// The current channel is the tab that is shown, and the connection that typed lines are sent on.
void chat_set_current(int channel);
int chat_get_current();
chat_channel& chat_current_channel();
channel_type chat_channel_type();
ChatScrollView& chat_current_view();
int chat_line_count();
int chat_oldest_line();
int chat_visible_lines();

// The type of the current channel's line at a ring index; none when there is no such index.
msg_type chat_line_type(int ring_index);

// Shows up to 20 rows of every channel, scrolled to the end.
void chat_set_visible_lines(int rows);

// Takes the wrap width from the chat font's scale. Until then nothing is wrapped.
void chat_set_wrap_limits();

// After a video reset: new wrap limits, 5 rows, and the tabs of the channels in use.
void chat_relayout();

// Whether the mouse is over the text of a URL line, which then becomes `selected_url_line`.
bool chat_hover_url();

// That line, or null.
const chat_line* chat_selected_url_line();

} // namespace zv
