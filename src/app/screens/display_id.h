#pragma once

namespace zv {

// The windows and menus of the GUI. Each has the number of the screen state that opens it.
enum class display_id {
    multiplayer = 1,
    replays = 2,
    mods = 3,
    shaders = 4,
    save_replay = 5,
    scripts = 6,
    setup = 10,
    game_rules = 12,
    main_menu = 14,
    setup_menu = 15,
    ingame_menu = 18,
    fight_school_menu = 19,
    chat_bar = 25,
    login = 26,
    registration = 27,
    create_room = 28,
    flame_editor = 29,
    player_list = 30,
};

} // namespace zv
