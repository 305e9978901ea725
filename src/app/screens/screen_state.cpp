/*
 * Keeps the current screen state and opens and closes the GUI displays that go with it.
 * enter_screen_state sets the state and runs the enter action from the screens table, whose rows
 * also say whether the game runs behind the screen, what backdrop it has and which display Escape
 * closes. An action may move the state on: the ones that start a lesson or the shop end back at
 * game. Leaving a screen leads through return_to_game_view or on to another state.
 */
#include "app/screens/screen_state.h"

#include "app/config/setup_values.h"
#include "app/console/console.h"
#include "app/events.h"
#include "app/flow/game_flow.h"
#include "app/flow/shop_scene.h"
#include "app/input/input_state.h"
#include "app/lifetime.h"
#include "app/window/video.h"
#include "base/chat_scroll_view.h"
#include "net/account/login.h"
#include "net/rooms/browser.h"
#include "net/rooms/server_list.h"
#include "scene/camera/camera.h"
#include "scene/camera/controls.h"

#include <iterator>
#include <optional>

namespace zv {

namespace {

screen_state current_screen_state = screen_state::game;
bool text_focus = false;
// The main menu took the place of the Login panel after a login, and the state is still the Login's.
bool menu_after_login = false;

void set_state(screen_state state) {
    // The one place where the state changes, so menu_after_login cannot outlive the Login state it
    // belongs to.
    current_screen_state = state;
    menu_after_login = false;
}

// A template, so that each display gets a plain function whose address fits screen_row::enter.
template <display_id Display>
void toggle() {
    on_gui.toggle_display(Display);
}

void open_menu(display_id menu, std::initializer_list<display_id> replaced) {
    // return_to_game_view turns hover picking on again.
    disable_hover_pick();
    for (const display_id display : replaced) {
        on_gui.hide_display(display);
    }
    on_gui.toggle_display(menu);
}

void leave_menu(display_id menu) {
    on_gui.hide_display(menu);
    return_to_game_view();
}

void enter_free_play() {
    camera_face_target();
    camera_use_default_mode();
    start_free_play();
    close_screen(display_id::main_menu);
}

void enter_multiplayer() {
    if (!is_logged_in()) {
        return_to_game_view();
        enter_screen_state(screen_state::login);
        return;
    }
    default_account_name();
    // A list that already has servers is shown as it is, without starting the browser thread
    // again.
    if (get_server_list().count() == 0) {
        browser_start_thread();
    }
    on_gui.toggle_display(display_id::multiplayer);
}

void enter_key_reminder() {
    start_tutorial_game("tutorial/tutorial1.lua");
    // Ends at game, so the key_reminder row counts only while this function runs.
    leave_menu(display_id::fight_school_menu);
}

void enter_shop() {
    start_free_play();
    start_zorvshop_scene("zorvshop/zorvshop2.lua");
    leave_menu(display_id::main_menu);
}

void enter_about() {
    on_gui.hide_display(display_id::setup_menu);
}

void enter_main_menu() {
    // The player list hidden here comes back through show_game_view.
    open_menu(display_id::main_menu, {display_id::player_list, display_id::setup_menu});
}

template <display_id Menu>
void enter_sub_menu() {
    open_menu(Menu, {display_id::main_menu});
}

void enter_chat_bar() {
    on_gui.toggle_display(display_id::chat_bar);
    disable_hover_pick();
}

void enter_registration() {
    on_gui.hide_display(display_id::login);
    on_gui.toggle_display(display_id::registration);
}

void run_lesson(std::string_view script) {
    camera_use_default_mode();
    start_tutorial_game(script);
    leave_menu(display_id::fight_school_menu);
}

enum class behind { game, nothing };

// How one screen behaves. A null enter means that entering only sets the state; a row without a
// display gives Escape nothing of its own to hide.
struct screen_row {
    screen_state state;
    void (*enter)();
    behind runs;
    // The window or menu that the state stands for, which Escape closes.
    std::optional<display_id> display;
    screen_backdrop backdrop = screen_backdrop::none;
};

template <display_id Display>
constexpr screen_row window(screen_state state, behind runs,
                            screen_backdrop backdrop = screen_backdrop::none) {
    return {state, toggle<Display>, runs, Display, backdrop};
}

template <display_id Menu>
constexpr screen_row menu(screen_state state, void (*enter)() = enter_sub_menu<Menu>) {
    return {state, enter, behind::game, Menu, screen_backdrop::title};
}

// In the order of screen_state.
constexpr screen_row screens[] = {
    {screen_state::game, enter_free_play, behind::game},
    {screen_state::multiplayer, enter_multiplayer, behind::nothing, display_id::multiplayer},
    window<display_id::replays>(screen_state::replays, behind::nothing),
    window<display_id::mods>(screen_state::mods, behind::game),
    window<display_id::shaders>(screen_state::shaders, behind::game),
    window<display_id::save_replay>(screen_state::save_replay, behind::nothing),
    window<display_id::scripts>(screen_state::scripts, behind::nothing),
    {screen_state::key_reminder, enter_key_reminder, behind::nothing},
    {screen_state::shop, enter_shop, behind::nothing},
    {screen_state::about, enter_about, behind::nothing, std::nullopt, screen_backdrop::about},
    window<display_id::setup>(screen_state::setup, behind::nothing),
    {screen_state::idle, nullptr, behind::game},
    window<display_id::game_rules>(screen_state::game_rules, behind::game),
    {screen_state::quit, quit_app, behind::game},
    menu<display_id::main_menu>(screen_state::main_menu, enter_main_menu),
    menu<display_id::setup_menu>(screen_state::setup_menu),
    {screen_state::script_overlay, nullptr, behind::game},
    {screen_state::script_menu, disable_hover_pick, behind::game},
    menu<display_id::ingame_menu>(screen_state::ingame_menu),
    menu<display_id::fight_school_menu>(screen_state::fight_school_menu),
    {screen_state::tutorial, run_tutorial6, behind::nothing},
    {screen_state::basic_training, run_tutorial7, behind::nothing},
    {screen_state::advanced_moves, run_tutorial8, behind::nothing},
    {screen_state::challenge_uke, run_fight_tutorial, behind::nothing},
    {screen_state::blank, nullptr, behind::game},
    {screen_state::chat_bar, enter_chat_bar, behind::game},
    window<display_id::login>(screen_state::login, behind::nothing, screen_backdrop::title),
    {screen_state::registration, enter_registration, behind::nothing, display_id::registration,
     screen_backdrop::title},
    window<display_id::create_room>(screen_state::create_room, behind::nothing),
    window<display_id::flame_editor>(screen_state::flame_editor, behind::game),
};

// Checked at compile time because current_row uses the state's number as an index. With mods
// placed before replays, index 2 would hold state 3 and the build would stop.
constexpr bool rows_follow_the_states() {
    for (int index = 0; const screen_row& row : screens) {
        if (static_cast<int>(row.state) != index++) {
            return false;
        }
    }
    // Catches missing rows at the end. A state added after flame_editor needs a row and its name
    // here.
    return std::rbegin(screens)->state == screen_state::flame_editor;
}
static_assert(rows_follow_the_states());

const screen_row& current_row() {
    return screens[static_cast<std::size_t>(current_screen_state)];
}

void close_menus() {
    for (const display_id menu : {display_id::main_menu, display_id::setup_menu, display_id::ingame_menu}) {
        on_gui.hide_display(menu);
    }
    chat_changed = true;
    // Also toggles the player list and sets the state to game, so callers need no further step.
    show_game_view();
}

} // namespace

screen_state get_current_screen_state() {
    return current_screen_state;
}

bool screen_runs_game() {
    return current_row().runs == behind::game;
}

screen_backdrop current_screen_backdrop() {
    return current_row().backdrop;
}

bool in_game_view() {
    return current_screen_state == screen_state::game || current_screen_state == screen_state::chat_bar;
}

void enter_screen_state(screen_state state) {
    // The state goes first because the action may replace it: entering multiplayer without a login
    // ends in login, which a later set_state would overwrite.
    set_state(state);
    if (const auto enter = current_row().enter) {
        enter();
    }
}

void return_to_game_view() {
    set_state(screen_state::game);
    enable_hover_pick();
}

void show_game_view() {
    on_gui.toggle_display(display_id::player_list);
    return_to_game_view();
}

void close_screen(display_id display) {
    on_gui.hide_display(display);
    close_menus();
}

void screen_escape() {
    switch (current_screen_state) {
    case screen_state::game:
    case screen_state::setup_menu:
    case screen_state::ingame_menu:
    case screen_state::fight_school_menu:
    case screen_state::chat_bar:
        // Escape in the game opens the main menu; from main_menu it takes the default branch,
        // hides the menu and returns to the game.
        enter_screen_state(screen_state::main_menu);
        break;
    case screen_state::setup:
        on_gui.hide_display(display_id::setup);
        enter_screen_state(screen_state::setup_menu);
        break;
    case screen_state::registration:
        show_login();
        break;
    case screen_state::create_room:
        close_create_room();
        break;
    default:
        if (const auto display = current_row().display) {
            on_gui.hide_display(*display);
        }
        close_menus();
    }
}

void reopen_screen() {
    // A true left from the old GUI would make the keyboard code go on ignoring keys.
    text_focus = false;
    if (current_screen_state == screen_state::game) {
        // Not enter_screen_state, whose action for game would start free play.
        show_game_view();
        return;
    }
    if (menu_after_login) {
        // The state is still login, so entering it again would bring back the Login panel in place
        // of the menu. Calling the action directly keeps the flag set.
        enter_main_menu();
        return;
    }
    if (current_screen_state == screen_state::create_room) {
        // The create_room display belongs on top of the Multiplayer window, so that one is opened
        // first.
        on_gui.toggle_display(display_id::multiplayer);
    }
    enter_screen_state(current_screen_state);
}

void close_multiplayer() {
    on_gui.hide_display(display_id::create_room);
    close_screen(display_id::multiplayer);
}

void close_create_room() {
    on_gui.hide_display(display_id::create_room);
    if (current_screen_state == screen_state::create_room) {
        // Only the state changes here: entering multiplayer would toggle its display, which is
        // already open.
        set_state(screen_state::multiplayer);
    }
}

void close_flame_editor() {
    on_gui.hide_display(display_id::flame_editor);
    // When another screen has taken over, only the display is hidden and the state stays.
    if (current_screen_state == screen_state::flame_editor) {
        return_to_game_view();
    }
}

void close_setup() {
    close_screen(display_id::setup);
    if (take_setup_changes()) {
        request_video_reset();
    }
}

void enter_mainmenu_state() {
    enter_main_menu();
    // enter_main_menu does not set the state, so after a login it is still login. The flag lets
    // reopen_screen tell the two apart; from other states it stays false.
    menu_after_login = current_screen_state == screen_state::login;
}

void show_login() {
    on_gui.hide_display(display_id::registration);
    enter_screen_state(screen_state::login);
}

void submit_chat_bar() {
    // First, so that a command that opens another screen has the last word.
    return_to_game_view();
    on_gui.submit(display_id::chat_bar);
}

void run_tutorial6() {
    run_lesson("tutorial/tutorial6.lua");
}

void run_tutorial7() {
    run_lesson("tutorial/tutorial7.lua");
}

void run_tutorial8() {
    run_lesson("tutorial/tutorial8.lua");
}

void run_fight_tutorial() {
    camera_use_default_mode();
    // Started by a console command instead of start_tutorial_game; the camera and menu steps match
    // run_lesson.
    console_exec("ls /tutorial/fight_uke_v01.lua");
    leave_menu(display_id::fight_school_menu);
}

void set_text_focus(bool focused) {
    text_focus = focused;
}

bool text_focus_active() {
    return text_focus;
}

} // namespace zv
