/*
 * Opens and closes everything bound to the window in one fixed order: video mode, GL state,
 * graphics, then the GUI root. A reset takes the GUI root and the graphics down in reverse and
 * builds them again, while SDL and the sound stay up. Shutdown also frees the cursors, closes the
 * audio and quits SDL last.
 */
#include "main/media.h"

#include "app/console/display_commands.h"
#include "app/input/input_state.h"
#include "app/screens/screen_state.h"
#include "app/sound/sound.h"
#include "app/window/cursors.h"
#include "app/window/desktop.h"
#include "app/window/video.h"
#include "base/format.h"
#include "base/message_log.h"
#include "gui/gui_root.h"
#include "platform/freed_memory.h"
#include "render/frame.h"
#include "render/world_look.h"
#include "scene/graphics.h"
#include "scene/looks/player_looks.h"

#include <SDL.h>

namespace zv {

namespace {

constexpr int key_repeat_delay_ms = 500;
constexpr int key_repeat_interval_ms = 30;

bool open_window() {
    if (!set_video_mode()) {
        return false;
    }
    init_gl_state();
    init_graphics();
    gui_root = std::make_unique<GuiRoot>();
    return true;
}

void empty_window() {
    // The GUI root is made last, so it stands for a complete window: while it is null, as after a
    // failed open or an earlier teardown, there is nothing to take down.
    if (gui_root) {
        clear_turn_alert_flag();
        end_camera_drag();
        gui_root.reset();
        destroy_graphics();
    }
}

} // namespace

bool init_media() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) != 0) {
        print_error("Unable to initialize SDL: %s\n", SDL_GetError());
        return false;
    }
    SDL_WM_SetCaption("ZORVADIN", nullptr);
    init_world_shader();
    if (!open_window()) {
        return false;
    }
    open_audio();
    SDL_EnableKeyRepeat(key_repeat_delay_ms, key_repeat_interval_ms);
    SDL_EnableUNICODE(1);
    create_cursors();
    return true;
}

bool reset_video() {
    empty_window();
    enable_awaited_effects();
    if (!open_window()) {
        return false;
    }
    reload_all_customs();
    load_own_textures();
    reopen_screen();
    chat_relayout();
    report_awaited_effects();
    return_freed_memory();
    return true;
}

void shutdown_media() {
    empty_window();
    free_cursors();
    close_audio();
    SDL_Quit();
}

} // namespace zv
