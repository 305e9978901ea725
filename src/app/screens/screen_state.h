#pragma once

#include "app/screens/display_id.h"

namespace zv {

// What the user is looking at. Some states only start something and return to the game view at once.
enum class screen_state {
    game,
    multiplayer,
    replays,
    mods,
    shaders,
    save_replay,
    scripts,
    key_reminder,
    shop,
    about,
    setup,
    idle,
    game_rules,
    quit,
    main_menu,
    setup_menu,
    script_overlay,
    script_menu,
    ingame_menu,
    fight_school_menu,
    tutorial,
    basic_training,
    advanced_moves,
    challenge_uke,
    blank,
    chat_bar,
    login,
    registration,
    create_room,
    flame_editor,
};

// What a screen state draws over the game, or in its place.
enum class screen_backdrop { none, title, about };

screen_state get_current_screen_state();

// Whether the match runs and is drawn behind the current screen.
bool screen_runs_game();

// The backdrop of the current screen.
screen_backdrop current_screen_backdrop();

// True in the game view, with or without the chat field open.
bool in_game_view();

// Makes the state current and runs its enter action. Entering `game` starts free play.
void enter_screen_state(screen_state state);

// Back to the running game, without starting a new one.
void return_to_game_view();

// As return_to_game_view, and shows the player list.
void show_game_view();

// Hides the display and the menus, and shows the game view.
void close_screen(display_id display);

// What the Escape key does on the current screen.
void screen_escape();

// Opens the displays of the current screen again on a GUI that was built anew.
void reopen_screen();

// The close actions of the windows.
// clang-format off
inline void close_replays() { close_screen(display_id::replays); }
inline void close_mods() { close_screen(display_id::mods); }
inline void close_shaders() { close_screen(display_id::shaders); }
inline void close_save_replay() { close_screen(display_id::save_replay); }
inline void close_scripts() { close_screen(display_id::scripts); }
inline void close_game_rules() { close_screen(display_id::game_rules); }
inline void close_login() { close_screen(display_id::login); }
// clang-format on
void close_multiplayer();
void close_create_room();
void close_flame_editor();

// Closes Setup, and asks for a video reset when one of its changes needs that.
void close_setup();

// Opens the main menu after a login.
void enter_mainmenu_state();

// Leaves the Register panel for the Login panel.
void show_login();

// Sends the line typed into the chat bar and returns to the game view.
void submit_chat_bar();

// The lessons of the Fight School.
void run_tutorial6();
void run_tutorial7();
void run_tutorial8();
void run_fight_tutorial();

// While a text field of the flame editor has the focus, the game ignores the keyboard.
void set_text_focus(bool focused);
bool text_focus_active();

} // namespace zv
