#pragma once

#include "app/screens/screen_state.h"
#include "gui/windows/display.h"

#include <span>

namespace zv {

// One row of a menu, and the screen that it leads to.
struct menu_entry {
    const char* label;
    screen_state state;
};

inline constexpr menu_entry main_menu_table[] = {
    {"Free Play", screen_state::game},
    {"Multi Player", screen_state::multiplayer},
    {"Fight School", screen_state::fight_school_menu},
    {"ZorvShop", screen_state::shop},
    {"Setup", screen_state::setup_menu},
    {"Quit", screen_state::quit},
};

inline constexpr menu_entry setup_menu_table[] = {
    {"Options", screen_state::setup},   {"Mods", screen_state::mods},
    {"Shaders", screen_state::shaders}, {"Replays", screen_state::replays},
    {"Scripts", screen_state::scripts}, {"Game Rules", screen_state::game_rules},
    {"Login", screen_state::login},     {"Back", screen_state::main_menu},
};

inline constexpr menu_entry ingame_menu_table[] = {
    {"Free Play", screen_state::game},
    {"Back", screen_state::main_menu},
};

inline constexpr menu_entry fight_school_menu_table[] = {
    {"Zorvadin Tutorial", screen_state::tutorial},
    {"Basic Training", screen_state::basic_training},
    {"Advanced Moves", screen_state::advanced_moves},
    {"Challenge Uke", screen_state::challenge_uke},
    {"Back", screen_state::main_menu},
};

// The size of the title screen's panel, on which the menus and the account forms stand.
inline constexpr int title_panel_width = 350;
inline constexpr int title_panel_height = 450;

// A column of large text buttons in the middle of the screen.
class MainMenu : public Display {
public:
    MainMenu(Desktop& desktop, std::span<const menu_entry> table);

private:
    void opened() override { centreFrame(); }
};

} // namespace zv
