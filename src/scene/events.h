// What the scene asks of the rest of the program while it draws.
#pragma once

namespace zv {

// How much of the game is alive behind a screen.
struct screen_facts {
    bool runs_game = true;
    // The game view itself, with no menu, window or chat bar open.
    bool is_game_view = true;
    bool is_chat_bar = false;
    bool is_room_browser = false;
    // The picture that the screen draws in place of the HUD, if it has one.
    void (*draw_2d)() = nullptr;
};

// What the last mouse ray hit.
enum class pick_target { nothing = 0, joint = 1, hand = 2 };

// The two mouse cursors.
enum class pointer_shape { arrow = 0, hand = 1 };

struct scene_events {
    screen_facts (*current_screen)() = [] { return screen_facts{}; };

    // A script may place the camera itself; true keeps the game from doing so in this frame.
    bool (*camera_placing)() = [] { return false; };
    // The world is drawn; scripts may add shapes to it.
    void (*world_drawn)() = [] {};
    // The HUD is drawn; scripts may add to it.
    void (*hud_drawn)() = [] {};

    // A banner wants the running game paused.
    void (*pause_wanted)() = [] {};

    pick_target (*under_mouse)() = [] { return pick_target::nothing; };
    void (*pointer_chosen)(pointer_shape) = [](pointer_shape) {};
};

inline scene_events on_scene;

} // namespace zv
