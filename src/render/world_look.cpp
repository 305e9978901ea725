/*
 * Keeps one table that ties each setting's id and file name to the variable that holds its value.
 * Reads go through value_of and writes through store, so console-style access by id and files by
 * name follow the same rules for each type. A file line is split into name and numbers, looked up,
 * stored, and after the last line the background is refreshed once. The text colours live in the
 * shared colour table, not in world_shader_settings, which is why they carry their own start
 * values.
 */
#include "render/world_look.h"

#include "base/chat_scroll_view.h"
#include "base/checks.h"
#include "base/colors.h"
#include "base/files.h"
#include "base/format.h"
#include "base/number_readers.h"
#include "base/text/strings.h"
#include "render/shaded/renderer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace zv {

namespace {

enum class setting_type { color, flag, number, direction };

// One setting: its name in files, and where its value is kept.
struct world_shader_def {
    const char* name;
    setting_type type;
    // Just one of the three pointers is set, and it must fit the type: value_of and store pick the
    // pointer by type and use it without a test for null. Colours and directions share this one.
    vec3* vector = nullptr;
    float* number = nullptr;
    bool* flag = nullptr;
    // Set for the settings that are rows of the colour table.
    std::optional<vec3> text_color_start;
};

world_shader_def color(const char* name, vec3& storage) {
    return {.name = name, .type = setting_type::color, .vector = &storage};
}

world_shader_def direction(const char* name, vec3& storage) {
    return {.name = name, .type = setting_type::direction, .vector = &storage};
}

world_shader_def number(const char* name, float& storage) {
    return {.name = name, .type = setting_type::number, .number = &storage};
}

world_shader_def flag(const char* name, bool& storage) {
    return {.name = name, .type = setting_type::flag, .flag = &storage};
}

world_shader_def text_color(color_id id, vec3 start) {
    // The row points straight into the colour table, so storing to the setting changes the table
    // itself. Only the pointer to the name is kept, so the name's text must outlive the row.
    world_shader_def row = color(color_get_name(id), color_table[id].rgb);
    row.text_color_start = start;
    return row;
}

constexpr vec3 ink{0.01f, 0.01f, 0.01f};
constexpr vec3 paper{1, 1, 1};
constexpr vec3 highlight{0.16f, 0.66f, 0.86f};
constexpr vec3 faded{0.5f, 0.5f, 0.5f};
constexpr vec3 link{0, 0, 1};

// A setting's id is its place here.
const std::array<world_shader_def, world_shader_count> world_shader_ids{
    color("background_color", world_shader_settings.background_color),
    color("mirror_color", world_shader_settings.mirror_color),
    color("floor_color", world_shader_settings.floor_color),
    color("sunshine_color", world_shader_settings.sunshine_color),
    color("ambient_color", world_shader_settings.ambient_color),
    number("fog_distance", world_shader_settings.fog_distance),
    flag("sharp_shadow", world_shader_settings.sharp_shadow),
    flag("sky_on", world_shader_settings.sky_on),
    direction("ambient_light_dir", world_shader_settings.ambient_light_dir),
    direction("sun_light_dir", world_shader_settings.sun_light_dir),
    color("sunbeam_color", world_shader_settings.sunbeam_color),
    color("sun_color", world_shader_settings.sun_color),
    color("sky_color", world_shader_settings.sky_color),
    color("polar_light_color", world_shader_settings.polar_light_color),
    direction("polar_light_dir", world_shader_settings.polar_light_dir),
    number("sky_blend_power", world_shader_settings.sky_blend_power),
    text_color(color_text, ink),
    text_color(color_text_bg, paper),
    text_color(color_text_sel, highlight),
    text_color(color_text_disabled, faded),
    text_color(color_menu_text, ink),
    text_color(color_menu_text_bg, paper),
    text_color(color_menu_text_sel, highlight),
    text_color(color_menu_text_disabled, faded),
    text_color(color_msg_notype, ink),
    text_color(color_msg_whisper, {0.1f, 0.1f, 0.5f}),
    text_color(color_msg_server, faded),
    text_color(color_msg_urlserver, link),
    text_color(color_msg_ingame, {0.58f, 0, 0}),
    text_color(color_msg_gamurl, link),
    text_color(color_msg_user, ink),
    text_color(color_msg_player, {0.4f, 0.2f, 0}),
    text_color(color_msg_url, highlight),
    text_color(color_msg_urlsel, {1, 0, 1}),
};

vec3 value_of(const world_shader_def& setting) {
    if (setting.type == setting_type::flag) {
        return {*setting.flag ? 1.0f : 0.0f};
    }
    return setting.type == setting_type::number ? vec3{*setting.number} : *setting.vector;
}

// The one place where setting values are written by id or name, so that directions are normalized
// and flags reduced to true or false whichever way the values came in.
void store(const world_shader_def& setting, vec3 values) {
    switch (setting.type) {
    case setting_type::color:
        *setting.vector = values;
        break;
    case setting_type::direction:
        *setting.vector = values.normalized();
        // A direction may be given at any length: 0 3 4 is kept as 0 0.6 0.8.
        break;
    case setting_type::number:
        *setting.number = values.x;
        break;
    case setting_type::flag:
        *setting.flag = values.x != 0;
        // Anything but zero switches the flag on, so 0.5 and -1 do too.
        break;
    }
    // Only rows of the colour table raise chat_changed; a change to the world's look leaves it
    // alone.
    if (setting.text_color_start) {
        chat_changed = true;
    }
}

// Writes the form that parse_world_shader_line reads back, for example "fog_distance 46.00". Two
// decimals lose precision: a value of 0.70710678 is written as 0.71, though a direction gets its
// unit length back in store when it is loaded.
std::string file_line(const world_shader_def& setting) {
    const vec3 value = value_of(setting);
    if (setting.type == setting_type::flag) {
        return string_printf("%s %i\n", setting.name, static_cast<int>(value.x));
    }
    if (setting.type == setting_type::number) {
        // An endless number prints as "inf", which next_unbounded_number accepts again.
        return string_printf("%s %.2f\n", setting.name, value.x);
    }
    return string_printf("%s %.2f %.2f %.2f\n", setting.name, value.x, value.y, value.z);
}

// A setting of one number may be endless: a fog distance of "inf" is no fog at all. Not-a-number, like any
// other text, reads as no number.
std::optional<float> next_unbounded_number(text_reader& reader) {
    constexpr float endless = std::numeric_limits<float>::infinity();
    if (const std::optional<double> number = reader.next_double()) {
        // The number is read as a double, so 1e39 arrives intact, but it is beyond the float
        // maximum of about 3.4e38 and becomes infinity with the same sign.
        const bool too_large = std::abs(*number) > std::numeric_limits<float>::max();
        return too_large ? std::copysign(endless, static_cast<float>(*number)) : static_cast<float>(*number);
    }
    // The word is read on a copy, and the caller's reader moves on only once the word is accepted.
    text_reader ahead = reader;
    std::string_view word = ahead.next_word().value_or("");
    const bool negative = word.starts_with('-');
    // The sign is cut off before the comparison, so "-inf" gives minus infinity and "+Infinity"
    // plus infinity.
    if (negative || word.starts_with('+')) {
        word.remove_prefix(1);
    }
    const std::string lower = str_lower(word);
    if (lower != "inf" && lower != "infinity") {
        return std::nullopt;
    }
    reader = ahead;
    return negative ? -endless : endless;
}

} // namespace

void init_world_shader() {
    // This resets the world's fields to the defaults in their struct. The text colours lie outside
    // it, so the loop restores them one by one. The background is not refreshed here.
    world_shader_settings = {};
    for (const world_shader_def& setting : world_shader_ids) {
        if (setting.text_color_start) {
            store(setting, *setting.text_color_start);
        }
    }
}

std::optional<vec3> get_shader(int id) {
    if (!is_index_of(id, world_shader_ids)) {
        print_error("get_shader : no such id %i\n", id);
        return std::nullopt;
    }
    return value_of(world_shader_ids[id]);
}

bool world_shader_has_alpha(int id) {
    // The vector test drops numbers and flags, and the second test drops the text colours:
    // sun_light_dir passes, fog_distance and the color_text row do not.
    return is_index_of(id, world_shader_ids) && world_shader_ids[id].vector &&
           !world_shader_ids[id].text_color_start;
}

bool set_background(int id, vec3 values) {
    if (!is_index_of(id, world_shader_ids)) {
        print_error("set_background : no such id %i\n", id);
        return false;
    }
    store(world_shader_ids[id], values);
    return true;
}

bool set_world_shader(int id, vec3 values) {
    const bool known = set_background(id, values);
    // The value has to be stored before the refresh. The refresh also runs when the id was unknown
    // and nothing changed.
    refresh_background();
    return known;
}

int read_world_shader_values(int id, std::string_view text, vec3& values) {
    text_reader reader(text);
    // Only a setting of type number takes the endless form. An id outside the table is not
    // reported here; its text is scanned for three values like that of a colour.
    if (is_index_of(id, world_shader_ids) && world_shader_ids[id].type == setting_type::number) {
        const std::optional<float> number = next_unbounded_number(reader);
        values.x = number.value_or(values.x);
        return number ? 1 : 0;
    }
    return reader.scan(values.x, values.y, values.z);
}

void parse_world_shader_line(std::string_view line) {
    text_reader reader(line);
    const std::string_view name = reader.next_word().value_or("");
    // The name must match exactly, and the place where it is found is the setting's id.
    const auto setting = std::ranges::find(world_shader_ids, name, &world_shader_def::name);
    if (setting == world_shader_ids.end()) {
        return;
    }
    // Starts from a new vector, not from the setting's present value, so a number that the line
    // leaves out does not keep its old value.
    vec3 values;
    read_world_shader_values(static_cast<int>(setting - world_shader_ids.begin()), reader.rest(), values);
    store(*setting, values);
}

bool load_world_shader(std::string_view path) {
    const auto lines = read_lines(path);
    if (!lines) {
        print_error("Unable to open %.*s", ZV_VIEW_ARGS(path));
        return false;
    }
    for (const std::string& line : *lines) {
        // Only a # in the very first column marks a comment; a line with a space before it goes to
        // the parser, which looks its first word up as a name.
        if (!line.starts_with('#')) {
            parse_world_shader_line(line);
        }
    }
    refresh_background();
    return true;
}

// Writes the rows in the order of their ids, text colours included. The whole text is put together
// before the file is written.
bool export_world_shader(std::string_view path) {
    std::string text;
    for (const world_shader_def& setting : world_shader_ids) {
        text += file_line(setting);
    }
    if (!write_file_atomically(path, text)) {
        print_error("Unable to open %.*s %s\n", ZV_VIEW_ARGS(path), std::strerror(errno));
        return false;
    }
    return true;
}

} // namespace zv
