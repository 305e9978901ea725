#pragma once

#include <string_view>

namespace zv {

// Opens a URL or a file with the desktop's program for it, leaving fullscreen first.
bool open_with_shell(std::string_view target);

// Opens the address in the chat line under the mouse; false when there is none.
bool open_chat_url();

// Tells a player who waited in a queue, or in another window, that the fight is on.
void turn_alert();

// Flashes the window again while the alert stands.
void repeat_turn_alert();

// Ends the alert when the option turnalert is on; and whatever the option.
void clear_turn_alert();
void clear_turn_alert_flag();

} // namespace zv
