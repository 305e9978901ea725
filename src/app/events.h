#pragma once

#include "app/screens/display_id.h"

#include <string_view>

namespace zv {

// What the application tells and asks the scripts. A hook that returns true has used the event up.
struct script_events {
    void (*new_game)() = [] {};
    void (*new_network_game)() = [] {};
    void (*game_left)() = [] {};
    void (*freeze_entered)() = [] {};
    void (*freeze_left)() = [] {};
    void (*shop_started)() = [] {};
    bool (*key)(int key, bool down) = [](int, bool) { return false; };
    bool (*mouse_button)(int button, bool down, int x, int y) = [](int, bool, int, int) { return false; };
    bool (*mouse_moved)(int x, int y) = [](int, int) { return false; };
    void (*player_selected)(int player) = [](int) {};
    void (*joint_selected)(int player, int joint) = [](int, int) {};
    void (*body_selected)(int player, int body) = [](int, int) {};
    // Runs a file of data/script; the line is its name and an optional argument. False when it failed.
    bool (*load_script)(std::string_view line) = [](std::string_view) { return false; };
    void (*remove_hooks)(std::string_view name) = [](std::string_view) {};
};

inline script_events on_script;

// What the application asks of the GUI. All of it does nothing while there is no GUI.
struct gui_events {
    void (*toggle_display)(display_id) = [](display_id) {};
    void (*hide_display)(display_id) = [](display_id) {};
    void (*submit)(display_id) = [](display_id) {};
    void (*set_chat_input_text)(std::string_view text) = [](std::string_view) {};
    void (*hide_chat_field)() = [] {};
};

inline gui_events on_gui;

} // namespace zv
