#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// Every run-time switch: name, default, how the command line sets it, and when it may change.
// clang-format off
#define ZV_OPTIONS(X) \
    X(altimeter,          0, number,  any_time) \
    X(speedometer,        0, number,  any_time) \
    X(hud,                1, number,  any_time) \
    X(gui,                1, number,  any_time) \
    X(score,              1, number,  any_time) \
    X(timer,              1, number,  any_time) \
    X(chat,               1, number,  any_time) \
    X(spectator,          1, number,  any_time) \
    X(debug,              0, number,  any_time) \
    X(name,               1, number,  any_time) \
    X(emote,              1, number,  any_time) \
    X(button,             0, number,  any_time) \
    X(text,               1, number,  any_time) \
    X(hint,               1, number,  any_time) \
    X(feedback,           1, number,  any_time) \
    X(message,            1, number,  any_time) \
    X(info,               1, number,  any_time) \
    X(cursor,             0, number,  any_time) \
    X(uke,                1, number,  any_time) \
    X(zorv,               1, number,  any_time) \
    X(blood,              1, number,  any_time) \
    X(sound,              1, number,  any_time) \
    X(mousebuttons,       3, number,  any_time) \
    X(backgroundclick,    1, number,  any_time) \
    X(rumble,             0, number,  any_time) \
    X(smartcam,           0, number,  any_time) \
    X(width,            960, number,  any_time) \
    X(height,           540, number,  any_time) \
    X(antialiasing,       1, number,  any_time) \
    X(benchmark,          0, number,  any_time) \
    X(fullscreen,         0, number,  any_time) \
    X(autosave,           1, number,  any_time) \
    X(rememberrules,      0, number,  any_time) \
    X(jointsound,         0, number,  any_time) \
    X(autoupdate,         1, number,  any_time) \
    X(bruise,             1, number,  any_time) \
    X(motionblur,         0, number,  any_time) \
    X(bloodstains,        1, number,  any_time) \
    X(exhibition,         0, number,  any_time) \
    X(reflection,         1, number,  any_time) \
    X(smoothcam,          1, number,  any_time) \
    X(framerate,         30, number,  any_time) \
    X(avatar,             1, number,  any_time) \
    X(fluid,              1, number,  video_reset) \
    X(softshadow,         1, number,  video_reset) \
    X(ambientocclusion,   1, number,  video_reset) \
    X(bumpmapping,        1, number,  video_reset) \
    X(depthoffield,       0, counter, video_reset) \
    X(anaglyphic,         0, counter, video_reset) \
    X(shaders,            0, number,  video_reset) \
    X(noreload,           1, counter, any_time) \
    X(equipment,          1, number,  any_time) \
    X(money,              1, number,  any_time) \
    X(turnalert,          1, number,  any_time) \
    X(beginner,           1, number,  any_time) \
    X(animatedhead,       0, number,  any_time) \
    X(floortexture,       1, number,  any_time) \
    X(fixedframerate,     1, number,  any_time) \
    X(particles,          1, number,  any_time) \
    X(trails,             1, number,  any_time) \
    X(keyframes,          0, number,  any_time) \
    X(ghostcache,         0, number,  any_time) \
    X(playercache,        0, number,  any_time) \
    X(chatcache,          1, number,  any_time) \
    X(raytracing,         0, counter, any_time)
// clang-format on

// The rows of `option_table`.
enum class opt {
#define ZV_OPTION_ID(name, ...) name,
    ZV_OPTIONS(ZV_OPTION_ID)
#undef ZV_OPTION_ID
};

// A number option takes the next argument as its value; a counter goes up by one each time it is named.
enum class option_argument { number, counter };

// Some options only take effect with a video reset, and so cannot be set by name.
enum class option_change { any_time, video_reset };

// One run-time switch.
struct option {
    const char* name;
    int value;
    option_argument argument;
    option_change change;
    bool set_on_command_line = false;
    // A width or height set by name, which the window takes when it is next made.
    std::optional<int> waiting = std::nullopt;
};

// The table as the program starts with it.
inline constexpr std::array default_options{
#define ZV_OPTION_ROW(name, value, argument, change)                                                         \
    option{#name, value, option_argument::argument, option_change::change},
    ZV_OPTIONS(ZV_OPTION_ROW)
#undef ZV_OPTION_ROW
};

// The program's one store of switches. It belongs to the main thread.
inline auto option_table = default_options;

inline option& option_row(opt id) {
    return option_table[static_cast<std::size_t>(id)];
}

inline int option_value(opt id) {
    return option_row(id).value;
}

inline bool option_on(opt id) {
    return option_value(id) != 0;
}

inline void set_option(opt id, int value) {
    option_row(id).value = value;
}

// The width or height set by name that waits for the next window. Until then the option holds the side that
// the window has, which everything drawn into it follows.
inline std::optional<int> waiting_window_side(opt id) {
    return option_row(id).waiting;
}

inline void forget_waiting_window_sides() {
    option_row(opt::width).waiting.reset();
    option_row(opt::height).waiting.reset();
}

// Puts every switch back as the program starts with it.
inline void reset_options() {
    option_table = default_options;
}

// Turns an option off when it is on and on when it is off; returns whether it is now on.
inline bool toggle_option(opt id) {
    set_option(id, option_on(id) ? 0 : 1);
    return option_on(id);
}

// Whether the command line gave this option a value, which then wins over the saved one.
inline bool option_set_on_command_line(opt id) {
    return option_row(id).set_on_command_line;
}

// The option of exactly this name.
std::optional<opt> find_option(std::string_view name);

// The outcome of setting an option by name; scripts see the numbers.
enum class set_option_result { done = 0, unknown_name = 1, needs_video_reset = 2 };

// Sets an option for the console and for scripts.
set_option_result set_option_by_name(std::string_view name, int value);

// Applies one command-line word such as "-width", whose first character is not looked at.
// `next` is the word after it, if any. A word that names no option is ignored.
void apply_option_argument(std::string_view argument, std::optional<std::string_view> next);

// What the command line asks for besides options. The last replay and the last mod named count.
struct command_line {
    std::string replay;
    std::vector<std::string> mods; // in the order given
    bool wants_usage = false;
};

// Walks the arguments (without the program's name), setting options, up to the first "-help" or "-h".
command_line read_command_line(std::span<const char* const> arguments);

// The version that the program shows and reports.
inline constexpr const char* program_version = "3.9";

// The same with its release, for the window's caption and for replays.
inline constexpr const char* version_text = "3.9-alpha1";

// The answer to "-help", with the options' present values.
std::string usage_text();

// Prints the usage text to standard output; the caller then exits with 1.
void print_usage();

} // namespace zv
