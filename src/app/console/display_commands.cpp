/*
 * Carries out console commands that change options, the window size and the look of the world, and
 * passes scene export and video conversion on to their own modules. Plain switches set their
 * option at once through small helpers. Depth of field and anaglyphic rendering instead store the
 * wanted value in a record of their own and ask for a video reset. Around that reset
 * enable_awaited_effects has to run before report_awaited_effects, because the second clears the
 * values that the first reads.
 */
#include "app/console/display_commands.h"

#include "app/window/video.h"
#include "base/files.h"
#include "base/fixed_string.h"
#include "base/format.h"
#include "base/message_log.h"
#include "base/number_readers.h"
#include "base/options.h"
#include "base/text/strings.h"
#include "platform/desktop/process.h"
#include "render/shaded/floor_stains.h"
#include "render/shaded/renderer.h"
#include "render/world_look.h"
#include "scene/export/povray.h"

#include <string>
#include <utility>
#include <vector>

namespace zv {

namespace {

// An option that is on or off, and how the user is told which.
struct option_switch {
    opt option;
    const char* on_text;
    const char* off_text;
};

// A picture effect that needs render targets of its own, and so a video reset.
struct screen_effect {
    option_switch state;
    const char* failure;
    // What the player has to know once it is on, if anything.
    const char* caveat = nullptr;
    // The value that the option takes once the reset has made the render targets; 0 while none waits.
    int awaited_value = 0;
};

screen_effect depth_of_field{
    {opt::depthoffield, "Depth of field toggled on", "Depth of field toggled off"},
    "Failed to enable depth of field",
};
screen_effect anaglyph{
    {opt::anaglyphic, "Anaglyphic rendering toggled on", "Anaglyphic rendering toggled off"},
    "Failed to enable anaglyphic rendering",
    "The picture stays as it is: no stereo view is drawn",
};

// Changes only after a successful load or on forgetting, so a failed load keeps the earlier name.
fixed_string<128> loaded_look;

// Reads the option back instead of taking the requested value, so the message tells the state that
// is in force.
void show(const option_switch& state) {
    show_system_message(option_on(state.option) ? state.on_text : state.off_text);
}

// An empty argument is a question and changes nothing; any other is set without a message.
void set_or_show(const option_switch& state, std::string_view value) {
    if (value.empty()) {
        show(state);
    } else {
        set_option(state.option, int_or_zero(value));
    }
}

// Unlike set_or_show, an empty argument is no question here: it goes through int_or_zero and is
// set like any other, and the new state is shown each time.
void set_and_show(const option_switch& state, std::string_view value) {
    set_option(state.option, int_or_zero(value));
    show(state);
}

// With value 1 the option first goes to 0, awaited_value becomes 1 and a reset is requested;
// enable_awaited_effects then sets the option to 1, and report_awaited_effects puts awaited_value
// back to 0 and shows the result. With value 0 the option is off at once and no reset is
// requested.
void switch_effect(screen_effect& effect, std::string_view value) {
    if (!option_on(opt::shaders)) {
        show_system_message("Shaders must be enabled first!");
        return;
    }
    // Refused before any state changes, with the same text that a failed reset gives.
    if (ati_card) {
        show_system_message(effect.failure);
        return;
    }
    // Off until the reset has made its render targets.
    set_option(effect.state.option, 0);
    // Replaces a value that still waits: a 0 given before the reset happens cancels the earlier
    // request, since both awaited functions skip an effect whose value is 0.
    effect.awaited_value = int_or_zero(value);
    if (effect.awaited_value != 0) {
        // Nothing is shown yet, because only report_awaited_effects can tell whether the effect
        // came on.
        request_video_reset();
    } else {
        show(effect.state);
    }
}

// Loading and exporting share this path, so a look exported as "dusk" goes to data/shader/dusk and
// loads again under the same name.
std::string world_look_path(std::string_view name) {
    return "data/shader/" + std::string(name);
}

// ffmpeg reads a leading dash as an option and "scheme:" as a protocol.
std::string plain_path(std::string_view name) {
    // "-a.avi" becomes "./-a.avi" and "concat:b" becomes "./concat:b", which ffmpeg takes as file
    // names; a path that starts with a slash already is one and stays as it is.
    return (name.starts_with('/') ? "" : "./") + std::string(name);
}

} // namespace

void cmd_option(std::string_view text) {
    std::string_view name;
    int value = 0;
    text_reader(text).scan(name, value);
    // Success is silent. An option that depends on a video reset is refused here, because this
    // command requests no reset.
    switch (set_option_by_name(name, value)) {
    case set_option_result::unknown_name:
        show_system_message("Invalid option");
        break;
    case set_option_result::needs_video_reset:
        show_system_message("This option must be set from the option menu");
        break;
    case set_option_result::done:
        break;
    }
}

void cmd_altimeter(std::string_view value) {
    set_or_show({opt::altimeter, "altimeter is on", "altimeter is off"}, value);
}

void cmd_speedometer(std::string_view value) {
    set_or_show({opt::speedometer, "speedometer is on", "speedometer is off"}, value);
}

void cmd_benchmark(std::string_view value) {
    set_or_show({opt::benchmark, "benchmark is on", "benchmark is off"}, value);
}

void cmd_smooth_camera(std::string_view value) {
    set_or_show({opt::smoothcam, "smoothcam is on", "smoothcam is off"}, value);
}

void cmd_smart_camera(std::string_view value) {
    set_and_show({opt::smartcam, "smart camera toggled on.", "smart camera toggled off."}, value);
}

void cmd_joint_sound(std::string_view value) {
    set_and_show({opt::jointsound, "joint over sound toggled on.", "joint over sound toggled off."}, value);
}

void cmd_depth_of_field(std::string_view value) {
    switch_effect(depth_of_field, value);
}

void cmd_anaglyphic(std::string_view value) {
    switch_effect(anaglyph, value);
}

// Leaves awaited_value as it is, since report_awaited_effects still needs it to know which effects
// were asked for. An effect with nothing waiting keeps its option.
void enable_awaited_effects() {
    for (const screen_effect* effect : {&depth_of_field, &anaglyph}) {
        if (effect->awaited_value != 0) {
            set_option(effect->state.option, effect->awaited_value);
        }
    }
}

void report_awaited_effects() {
    for (screen_effect* effect : {&depth_of_field, &anaglyph}) {
        // Takes the value and clears it in one step, before the outcome is judged, so a request is
        // reported once and a later reset neither repeats the message nor turns the effect on
        // again.
        if (std::exchange(effect->awaited_value, 0) == 0) {
            continue;
        }
        // enable_awaited_effects had set the option, so finding it off now means that the effect
        // did not start.
        if (!option_on(effect->state.option)) {
            show_system_message(effect->failure);
            continue;
        }
        show(effect->state);
        if (effect->caveat != nullptr) {
            show_system_message(effect->caveat);
        }
    }
}

void cmd_clear_blood() {
    if (option_on(opt::shaders)) {
        clear_floor_stains();
    }
}

void cmd_resolution(std::string_view text) {
    video_size size{};
    // Both numbers have to be there and be above zero; "800 0" or "800" changes nothing and gives
    // no message.
    if (text_reader(text).scan_all(size.width, size.height) && size.width > 0 && size.height > 0) {
        request_video_size(size);
    }
}

void cmd_world_shader(std::string_view text) {
    text_reader reader(text);
    int id = 0;
    vec3 values;
    // An id followed by values changes the setting and ends here. An id with nothing readable
    // after it, as in "3", falls through to the display below.
    if (reader.scan(id) != 1 || read_world_shader_values(id, reader.rest(), values) > 0) {
        set_world_shader(id, values);
        return;
    }
    // An id for which get_shader returns nothing is shown with a default vec3 instead of being
    // refused.
    values = get_shader(id).value_or(vec3{});
    // The fourth number is not part of the stored values: it is printed as 1.00 for an id that has
    // alpha and as 0.00 for the others.
    const double fourth = world_shader_has_alpha(id) ? 1 : 0;
    show_system_message(string_printf("%.2f %.2f %.2f %.2f", values.x, values.y, values.z, fourth));
}

void cmd_load_world_shader(std::string_view name) {
    if (load_world_shader(world_look_path(name))) {
        loaded_look = name;
    } else {
        show_system_message(string_printf("unable to load data/shader/%.*s", ZV_VIEW_ARGS(name)));
    }
}

void cmd_export_world_shader(std::string_view name) {
    if (!export_world_shader(world_look_path(name))) {
        show_system_message(string_printf("unable to export to data/shader/%.*s", ZV_VIEW_ARGS(name)));
    }
}

std::string_view loaded_world_shader_name() {
    return loaded_look;
}

void forget_loaded_world_shader() {
    loaded_look = {};
}

void cmd_povshot(std::string_view name) {
    // The %s below needs text that ends in a null character, which a string_view does not promise,
    // hence the copy.
    const std::string file(name);
    const bool saved = pov_write_scene("raytrace/" + file);
    show_system_message(string_printf(
        saved ? "saved file to raytrace/%s" : "unable to create file raytrace/%s", file.c_str()));
}

void cmd_ffmpeg(std::string_view text) {
    // The first blank ends the input name, so only the output name may contain blanks: "in.avi my
    // clip.mpg" reads ./in.avi and writes "./my clip.mpg".
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) {
        show_system_message("You need two arguments (infile, outfile) for system ffmpeg command!");
        return;
    }
    const std::string shipped = "data/bin/ffmpeg";
    // Each argument is an entry of its own, so a blank within a name does not split it. The
    // program in data/bin is preferred when it exists, and -nostdin keeps ffmpeg from waiting for
    // keys.
    const std::vector<std::string> command = {
        file_exists(shipped) ? shipped : "ffmpeg",
        "-nostdin",
        "-i",
        plain_path(text.substr(0, blank)),
        "-target",
        "ntsc-svcd",
        "-q:v",
        "2",
        "-aspect",
        "4:3",
        plain_path(str_trim(text.substr(blank))),
    };
    // Only a failure to start is reported; how the conversion itself ends is not looked at.
    if (!start_program(command)) {
        show_system_message("Unable to start ffmpeg");
    }
}

} // namespace zv
