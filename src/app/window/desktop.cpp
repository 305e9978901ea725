/*
 * Hands links and files to the desktop and runs the alert for a turn that starts while the player
 * looks elsewhere. turn_alert raises a flag and flashes the window, repeat_turn_alert flashes it
 * again while the flag stands, and the clearing calls lower both.
 */
#include "app/window/desktop.h"

#include "app/sound/match_sounds.h"
#include "app/window/video.h"
#include "base/message_log.h"
#include "base/options.h"
#include "base/text/utf16.h"
#include "game/state/world_state.h"
#include "platform/desktop/desktop.h"

namespace zv {

namespace {

constexpr std::size_t longest_url = 256;

bool turn_alert_pending = false;

void flash_window(bool on) {
    if (const auto window = get_native_window()) {
        set_window_urgent(*window, on);
    }
}

} // namespace

bool open_with_shell(std::string_view target) {
    if (option_on(opt::fullscreen)) {
        // This only asks for the change; the window is rebuilt at the end of the frame, after the
        // target has been handed over.
        toggle_fullscreen();
    }
    return open_on_desktop(target);
}

bool open_chat_url() {
    const chat_line* line = chat_selected_url_line();
    const auto url = line ? find_url_utf16(line->text) : std::nullopt;
    if (!url) {
        return false;
    }
    // The cut counts UTF-16 units, before the conversion, so the converted text can have another
    // length.
    const std::string address = local_from_utf16(url->substr(0, longest_url));
    open_with_shell(address.starts_with("http://") ? address : "http://" + address);
    return true;
}

void turn_alert() {
    if (!option_on(opt::turnalert)) {
        return;
    }
    if (game.num_bouts > max_fighters) {
        play_fight_alert();
    }
    if (!window_has_focus()) {
        turn_alert_pending = true;
        flash_window(true);
    }
}

void repeat_turn_alert() {
    if (turn_alert_pending) {
        // With the focus back this turns the flashing off, but the alert stands until it is
        // cleared.
        flash_window(!window_has_focus());
    }
}

void clear_turn_alert() {
    if (option_on(opt::turnalert)) {
        clear_turn_alert_flag();
    }
}

void clear_turn_alert_flag() {
    if (turn_alert_pending) {
        turn_alert_pending = false;
        flash_window(false);
    }
}

} // namespace zv
