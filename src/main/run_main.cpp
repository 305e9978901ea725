/*
 * Takes the program from its arguments to its exit code. The arguments are read while the user's
 * working directory still holds; then the program moves to its own folder and brings up the
 * services, the settings, the window and the run loop. The init callback, which the loop calls
 * once the window exists, resumes the login, runs the profile and picks the first fight. At the
 * end the window goes first and the services after it.
 */
#include "main/run_main.h"

#include "app/config/config_store.h"
#include "app/console/console.h"
#include "app/console/history.h"
#include "app/flow/frame_step.h"
#include "app/flow/game_flow.h"
#include "app/flow/replay_browser.h"
#include "app/input/keyboard.h"
#include "app/input/mouse.h"
#include "app/screens/screen_state.h"
#include "app/sound/sound.h"
#include "base/account.h"
#include "base/files.h"
#include "base/format.h"
#include "base/hosts.h"
#include "base/message_log.h"
#include "base/options.h"
#include "game/customs/equipment.h"
#include "game/match/match_setup.h"
#include "game/physics/physics_world.h"
#include "main/media.h"
#include "main/run_loop.h"
#include "main/wiring/wiring.h"
#include "net/account/saved_login.h"
#include "net/downloads/downloads.h"
#include "net/game_server/client.h"
#include "net/services.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/process.h"
#include "platform/file_list.h"
#include "platform/freed_memory.h"
#include "scene/camera/camera.h"
#include "scene/export/povray.h"
#include "scene/hud/hud.h"
#include "scene/looks/player_looks.h"
#include "scene/text/chat_cache.h"
#include "script/script_engine.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>

namespace zv {

namespace {

// A replay is looked for where the user stands, and else in the game's folder.
command_line read_arguments(int argc, char** argv) {
    command_line arguments = read_command_line(std::span<const char* const>(argv + 1, argv + argc));
    if (file_exists(arguments.replay)) {
        // The path is made absolute now because the working directory changes later, and a
        // relative path would then point elsewhere. If the conversion fails the replay becomes
        // empty, as if none had been asked for.
        std::error_code ignored;
        arguments.replay = std::filesystem::absolute(arguments.replay, ignored);
    }
    return arguments;
}

// Every path of the program is relative to its own folder.
bool chdir_to_program_dir() {
    const std::optional<std::string> folder = program_folder();
    if (!folder) {
        print_error("Unable to split path %s\n", program_path().value_or("").c_str());
        return false;
    }
    std::error_code error;
    std::filesystem::current_path(*folder, error);
    if (error) {
        print_error("Unable to change to dir %s\n", folder->c_str());
    }
    return !error;
}

// The name is relative, so the test means the program's own folder only after a successful move
// there.
void register_if_installed() {
    if (file_exists("zorvadin")) {
        register_filetypes();
    }
}

void settle_in_folders(const command_line& arguments) {
    // A failed move is reported but does not end the program; only the file type registration is
    // left out.
    const bool at_home = chdir_to_program_dir();
    redirect_diagnostics();
    for (const std::string& mod : arguments.mods) {
        print_error("Using mod %s\n", mod.c_str());
    }
    create_user_folder();
    if (at_home) {
        register_if_installed();
    }
}

// Returns false and leaves the account untouched when no complete login is stored. Otherwise the
// name and password are set before anything of the player's own is loaded.
bool resume_saved_login() {
    const std::optional<saved_login> login = load_login_local();
    if (!login) {
        return false;
    }
    account_name = login->name;
    account_password = login->password;
    load_own_equipment(account_name);
    load_own_textures();
    download_enqueue(get_account_name_without_clan());
    return true;
}

void startup_sequence(const command_line& arguments) {
    const bool logged_in = resume_saved_login();
    // Runs before app_init asks in_network_game, so a room that the profile joined is seen there.
    console_exec_file("profile.zvs");
    chat_clear_all();
    if (!arguments.replay.empty()) {
        // A replay opens the game screen at once, whether or not a login was resumed.
        enter_screen_state(screen_state::game);
    } else {
        enter_screen_state(logged_in ? screen_state::main_menu : screen_state::login);
    }
}

// Puts a fight on the stage: the replay that was asked for, those of the folder, or else the user's own.
// A room joined by the profile comes first: a replay's match is not one of the room, whose lines would then
// go unread.
void app_init(const command_line& arguments) {
    if (!arguments.replay.empty()) {
        play_command_line_replay(arguments.replay);
    } else if (in_network_game()) {
        scan_replay_files();
        ready_or_new_game();
    } else if (!browse_replays()) {
        ready_or_new_game();
    }
    camera_reset_default(default_camera_yaw);
    sound_enable();
}

void create_services() {
    // The wiring comes first, so that a service which raises an event while it starts finds the
    // receiver in place.
    wire_layers();
    load_hosts();
    start_online_services();
    script_engine = std::make_unique<ScriptEngine>();
    init_simulation();
    hud_init();
    hud_layout_chat();
    history_load();
}

void destroy_services() {
    history_save();
    // The script engine goes before the online services and the world. Wired calls that test
    // script_engine for null do nothing from here on.
    script_engine.reset();
    stop_online_services();
    destroy_world();
}

bool play(const command_line& arguments, ConfigStore& config) {
    // Set ahead of the loaded settings, so that a value from the configuration can still replace
    // it.
    set_option(opt::chatcache, static_cast<int>(chat_cache_mode::framebuffer));
    // Of several mods only the last is passed on: for a, b and c it is c.
    load_config_values(config, arguments.mods.empty() ? "" : arguments.mods.back());
    const main_callbacks callbacks = {
        .init =
            [&arguments] {
                // The captured reference stays valid, because the loop calls init while play is
                // still running.
                startup_sequence(arguments);
                app_init(arguments);
                return_freed_memory();
            },
        .frame_step = frame_step,
        .key = key_event,
        .mouse_button = mouse_button_event,
        .mouse_ray = mouse_ray_event,
    };
    // Without media the loop is not entered. The result is false both when no window could be
    // opened at the start and when a reset lost it later.
    const bool ran = init_media() && app_run_loop(callbacks);
    // Settings that gave no window must not come back at the next start.
    if (ran) {
        save_config_values(config);
    }
    pov_close_animation();
    // Also reached after a failed start; empty_window then finds no GUI root and leaves the
    // graphics alone.
    shutdown_media();
    return ran;
}

} // namespace

int run_main(int argc, char** argv) {
    keep_little_freed_memory();
    // Not LC_ALL: numbers are written with a point in every file and line.
    std::setlocale(LC_CTYPE, "");
    const command_line arguments = read_arguments(argc, argv);
    // Leaves before the program changes its folder or starts a service, so nothing has to be taken
    // down.
    if (arguments.wants_usage) {
        print_usage();
        return EXIT_FAILURE;
    }
    settle_in_folders(arguments);
    ConfigStore config;
    create_services();
    const bool ran = play(arguments, config);
    destroy_services();
    return ran ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace zv
