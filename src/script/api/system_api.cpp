// Sound, files, textures, options and the keyboard.

#include "script/api/api.h"

#include "app/sound/sound.h"
#include "app/window/desktop.h"
#include "base/options.h"
#include "base/paths.h"
#include "render/textures/texture_slots.h"
#include "scene/export/screenshot.h"

#include <SDL.h>

namespace zv {

namespace {

void set_volume(script_call& call) {
    set_master_volume(call.integer(1));
}

void zvdata(script_call& call) {
    call.give(resolve_data_path(call.text(1)));
}

void load_texture(script_call& call) {
    // The name is relative to data/script/, so "logo.tga" loads data/script/logo.tga.
    call.give(script_textures.load(std::string("data/script/").append(call.text(1))));
}

void unload_texture(script_call& call) {
    script_textures.unload(call.integer(1));
}

// 0 when saved; a PPM file that cannot be written gives 1, anything else that fails -1.
void screenshot(script_call& call) {
    constexpr int saved = 0;
    constexpr int ppm_not_written = 1;
    constexpr int not_saved = -1;
    const std::string path = std::string("screenshots/").append(call.text(1));
    // A missing or nil file type counts as 0. The cast takes whatever integer the script gives, so
    // the comparison below is what turns away a number that is neither format.
    const auto format = static_cast<image_format>(call.has(2) ? call.integer(2) : 0);
    if (format != image_format::bmp && format != image_format::ppm) {
        call.give(not_saved);
    } else if (save_screenshot(path, format)) {
        call.give(saved);
    } else {
        call.give(format == image_format::ppm ? ppm_not_written : not_saved);
    }
}

void open_url(script_call& call) {
    open_with_shell(call.text(1));
}

void get_option(script_call& call) {
    // An unknown name gives no result and raises no error, so a script that assigns the call gets
    // nil.
    if (const std::optional<opt> id = find_option(call.text(1))) {
        call.give(option_value(*id));
    }
}

void set_named_option(script_call& call) {
    // The view points into a string that Lua owns. It stays valid because the argument remains on
    // the stack until the call ends.
    const std::string_view name = call.text(1);
    set_option_by_name(name, call.integer(2));
}

void get_shift_key_state(script_call& call) {
    // SDL uses 1 for the left shift key and 2 for the right, so the result runs from 0 to 3. Lua
    // takes 0 for true in a condition, so scripts have to compare the result with 0.
    call.give(SDL_GetModState() & KMOD_SHIFT);
}

// register_api gives Lua the address of each row, so the rows must outlive the interpreter, which
// their static storage ensures. The usage text goes into the script_call that is made for each
// call.
constexpr api_function functions[] = {
    {"get_volume", returns<get_master_volume>},
    {"set_volume", set_volume, needs::nothing, at_least(1), "Usage: set_volume(integer volume)\n"},
    {"disable_sound", calls<sound_disable>},
    {"enable_sound", calls<sound_enable>},
    {"zvdata", zvdata, needs::nothing, at_least(1), "Usage: zvdata(string path)\n"},
    {"load_texture", load_texture, needs::window, at_least(1),
     "Usage: texid = load_texture(string texture_name)\n"},
    {"unload_texture", unload_texture, needs::nothing, at_least(1), "Usage: unload_texture(texture id)\n"},
    {"screenshot", screenshot, needs::window, at_least(1),
     "Usage: screenshot(string filename, [number filetype])\n"},
    {"open_url", open_url, needs::nothing, at_least(1), "Usage: open_url(string URL)\n"},
    {"get_option", get_option, needs::nothing, at_least(1),
     "Usage: value = get_option(string option_name)\n"},
    {"set_option", set_named_option, needs::nothing, at_least(2),
     "Usage: set_option(string option_name, integer value)\n"},
    {"get_shift_key_state", get_shift_key_state},
};

} // namespace

api_group system_api() {
    return functions;
}

} // namespace zv
