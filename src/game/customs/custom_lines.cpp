/*
 * Turns the lines of a customisation file into fields of a player_customs record and back. A table
 * pairs each keyword with a writer, which returns the text after the ';', and a reader, which
 * takes such text. The readers go through start_line, which marks the record present, and then
 * hand the rest to a shared helper for colours, flags or flames. Lines build on one another in the
 * same record, so their order matters where two of them set the same field.
 */
#include "game/customs/custom_lines.h"

#include "base/checks.h"
#include "base/colors.h"
#include "base/format.h"
#include "base/number_readers.h"
#include "game/customs/flame_params.h"

#include <algorithm>
#include <vector>

namespace zv {

namespace {

// Sizes the buffer in read_colors: 25 pairs make 50 numbers.
constexpr int max_color_pairs = 25;
constexpr std::string_view line_ends = "\r\n";

enum class item_kind { color, number };

// Calls visit(field, kind) for each value of the ITEM line, in order. The first joint's colours
// stand for those of all joints.
template <typename Customs, typename Visit>
void visit_item_fields(Customs& looks, Visit visit) {
    // The fold over the comma operator visits the fields strictly in the order of the arguments.
    // Reading and writing both go through this one list of 18 values, so a field added, dropped or
    // moved here changes the line's format for both at once.
    const auto colors = [&](auto&... fields) { (visit(fields, item_kind::color), ...); };
    const auto numbers = [&](auto&... fields) { (visit(fields, item_kind::number), ...); };
    colors(looks.blood_color, looks.force_colors[0], looks.relax_colors[0], looks.replay_colors[0],
           looks.impact_color, looks.ghost_color);
    numbers(looks.portrait);
    colors(looks.timer_color, looks.split_colors[0], looks.split_colors[1]);
    numbers(looks.win_money);
    colors(looks.score_color, looks.timer_display_color, looks.emote_color, looks.grip_color,
           looks.bruise_color);
    numbers(looks.spare_values[0], looks.spare_values[1]);
}

// The six numbers before the text mean nothing.
std::string write_text(const player_customs& customs) {
    // custom_read_text takes no text unless it has first read six numbers, so these zeros have to
    // be written.
    return "0 0 0 0 0 0 " + customs.text.str();
}

std::string write_item(const player_customs& customs) {
    std::vector<int> values;
    // The kind matters only when reading; here colours and plain numbers are written alike.
    visit_item_fields(customs, [&](int field, item_kind) { values.push_back(field); });
    return format_int_list(values);
}

// The array is a template argument, not a parameter, so that each instance has the plain signature
// that the table's function pointer needs. Colours 5 and 9 come out as the numbers 0, 5, 1, 9:
// each colour follows its index, which is what read_colors expects.
template <auto Colors>
std::string write_colors(const player_customs& customs) {
    std::vector<int> pairs;
    for (int index = 0; const int color : customs.*Colors) {
        pairs.insert(pairs.end(), {index++, color});
    }
    return format_int_list(pairs);
}

std::string write_belt_name(const player_customs& customs) {
    return customs.belt_name.str();
}

template <auto Flags>
std::string write_flags(const player_customs& customs) {
    const auto& flags = customs.*Flags;
    // The vector turns each bool into 1 or 0, the form in which read_flags takes them back.
    return ' ' + format_int_list(std::vector<int>(flags.begin(), flags.end()));
}

std::string write_ground_flag(const player_customs& customs) {
    return customs.default_ground_texture ? " 1" : " 0";
}

template <int Flame>
std::string write_flame(const player_customs& customs) {
    return ' ' + format_int_list(customs.flames[Flame].values);
}

// Any line makes a record present, whatever it holds.
text_reader start_line(std::string_view text, player_customs& customs) {
    // This is set before anything is parsed, so a line whose values are all rejected still counts.
    customs.present = true;
    return text_reader(text);
}

// Pairs of an index and a colour.
void read_colors(const text_reader& reader, std::span<int> colors) {
    // Room for whole pairs, with the index at even places and the colour at odd ones.
    std::array<int, 2 * max_color_pairs> numbers{};
    const int pairs = parse_int_pairs(reader.rest(), numbers);
    for (int pair = 0; pair < pairs; ++pair) {
        const int index = numbers[2 * pair];
        const int color = numbers[2 * pair + 1];
        // A pair with an index outside the array or an unknown colour is dropped by itself, and
        // the pairs after it still count. Entries that the line does not name keep the colour they
        // had, so a line may list just a few joints or body parts.
        if (is_index_of(index, colors) && is_color_id(color)) {
            colors[index] = color;
        }
    }
}

// Values go to the flags by position. Only 1 sets a flag and another number clears it, so 2 reads
// as false; where no number is found the flag keeps its value.
void read_flags(text_reader reader, std::span<bool> flags) {
    for (bool& flag : flags) {
        if (const std::optional<int> value = next_int_token(reader)) {
            flag = *value == 1;
        }
    }
}

// Word by word, so that one that is no number does not spoil those after it.
void read_flame(text_reader reader, flame_settings& flame) {
    for (int slider = 0; slider < flame_param_count; ++slider) {
        // Each word gets a reader of its own. A word that is missing or no number hands 0 to
        // flame_set_param, so a short line still sets every slider instead of leaving old values
        // in the last ones.
        const std::string_view word = reader.next_word().value_or("");
        flame_set_param(flame, slider, text_reader(word).next_float().value_or(0));
    }
}

} // namespace

void custom_read_text(std::string_view text, player_customs& customs) {
    text_reader reader = start_line(text, customs);
    // The text is replaced only when all six leading numbers were read; otherwise the old text
    // stays, though the record is already marked present.
    if (std::array<int, 6> ignored{}; reader.scan_all(ignored)) {
        customs.text = reader.rest_of_line();
    }
}

void custom_read_item(std::string_view text, player_customs& customs) {
    text_reader reader = start_line(text, customs);
    visit_item_fields(customs, [&](int& field, item_kind kind) {
        // A missing number counts as 0, so a line that ends early resets the fields it does not
        // reach.
        const int value = reader.next_int().value_or(0);
        // Plain numbers are taken as they are, while a colour must be a known id or becomes 0.
        field = kind == item_kind::number || is_color_id(value) ? value : 0;
    });
    // The line carries one colour per set, held by the first joint, and this spreads it over the
    // others. It overwrites whatever the joints had, so FORCOL, RELCOL and REPCOL lines must come
    // after ITEM for their single joints to last.
    for (part_colors* colors : {&customs.force_colors, &customs.relax_colors, &customs.replay_colors}) {
        std::fill_n(colors->begin() + 1, joint_count - 1, colors->front());
    }
}

void custom_read_bodcol(std::string_view text, player_customs& customs) {
    read_colors(start_line(text, customs), customs.body_colors);
}

void custom_read_gradcol1(std::string_view text, player_customs& customs) {
    read_colors(start_line(text, customs), customs.gradient_colors1);
}

void custom_read_gradcol2(std::string_view text, player_customs& customs) {
    read_colors(start_line(text, customs), customs.gradient_colors2);
}

void custom_read_forcol(std::string_view text, player_customs& customs) {
    read_colors(start_line(text, customs), customs.force_colors);
}

void custom_read_relcol(std::string_view text, player_customs& customs) {
    read_colors(start_line(text, customs), customs.relax_colors);
}

void custom_read_repcol(std::string_view text, player_customs& customs) {
    read_colors(start_line(text, customs), customs.replay_colors);
}

// Takes everything up to the line end, so the name may contain spaces.
void custom_read_beltname(std::string_view text, player_customs& customs) {
    customs.belt_name = start_line(text, customs).next_until(line_ends);
}

void custom_read_trailcol(std::string_view text, player_customs& customs) {
    read_colors(start_line(text, customs), customs.trail_colors);
}

void custom_read_texbody(std::string_view text, player_customs& customs) {
    read_flags(start_line(text, customs), customs.default_body_texture);
}

void custom_read_bmapbody(std::string_view text, player_customs& customs) {
    read_flags(start_line(text, customs), customs.default_body_bump);
}

void custom_read_texjoint(std::string_view text, player_customs& customs) {
    read_flags(start_line(text, customs), customs.default_joint_texture);
}

void custom_read_bmapjoint(std::string_view text, player_customs& customs) {
    read_flags(start_line(text, customs), customs.default_joint_bump);
}

void custom_read_textrail(std::string_view text, player_customs& customs) {
    read_flags(start_line(text, customs), customs.default_trail_texture);
}

void custom_read_texground(std::string_view text, player_customs& customs) {
    // A span of length one lets the single flag follow the same rules as the flag arrays.
    read_flags(start_line(text, customs), std::span(&customs.default_ground_texture, 1));
}

void custom_read_flame0(std::string_view text, player_customs& customs) {
    read_flame(start_line(text, customs), customs.flames[0]);
}

void custom_read_flame1(std::string_view text, player_customs& customs) {
    read_flame(start_line(text, customs), customs.flames[1]);
}

void custom_read_flame2(std::string_view text, player_customs& customs) {
    read_flame(start_line(text, customs), customs.flames[2]);
}

void custom_read_flame3(std::string_view text, player_customs& customs) {
    read_flame(start_line(text, customs), customs.flames[3]);
}

void custom_read_flame4(std::string_view text, player_customs& customs) {
    read_flame(start_line(text, customs), customs.flames[4]);
}

// Fills the same field as the TEXT line but expects no numbers in front, so of the two the one
// read last wins.
void custom_read_sig(std::string_view text, player_customs& customs) {
    customs.text = start_line(text, customs).next_until(line_ends);
}

void custom_read_decal(std::string_view text, player_customs& customs) {
    text_reader reader = start_line(text, customs);
    int index = 0;
    int value = 0;
    // Both numbers must be there and the index must fit the array, or no decal is touched.
    if (reader.scan_all(index, value) && is_index_of(index, customs.decal_values)) {
        std::array<int, 2> ignored{};
        // The value is stored before the rest is scanned, so it holds even when the line has no
        // name. Two numbers between value and name are read and dropped.
        customs.decal_values[index] = value;
        reader.scan(ignored, customs.decal_names[index]);
    }
}

std::span<const custom_keyword> custom_keyword_table() {
    // The rows are static because the returned span only points at them. ITEM has to stay ahead of
    // the joint colour lines: a saved file is read back in this order, and ITEM sets all joints to
    // one colour.
    static constexpr auto rows = std::to_array<custom_keyword>({
        {"TEXT", write_text, custom_read_text},
        {"ITEM", write_item, custom_read_item},
        {"BODCOL", write_colors<&player_customs::body_colors>, custom_read_bodcol},
        {"GRADCOL1", write_colors<&player_customs::gradient_colors1>, custom_read_gradcol1},
        {"GRADCOL2", write_colors<&player_customs::gradient_colors2>, custom_read_gradcol2},
        {"FORCOL", write_colors<&player_customs::force_colors>, custom_read_forcol},
        {"RELCOL", write_colors<&player_customs::relax_colors>, custom_read_relcol},
        {"REPCOL", write_colors<&player_customs::replay_colors>, custom_read_repcol},
        {"BELTNAME", write_belt_name, custom_read_beltname},
        {"TRAILCOL", write_colors<&player_customs::trail_colors>, custom_read_trailcol},
        {"TEXBODY", write_flags<&player_customs::default_body_texture>, custom_read_texbody},
        {"BMAPBODY", write_flags<&player_customs::default_body_bump>, custom_read_bmapbody},
        {"TEXJOINT", write_flags<&player_customs::default_joint_texture>, custom_read_texjoint},
        {"BMAPJOINT", write_flags<&player_customs::default_joint_bump>, custom_read_bmapjoint},
        {"TEXTRAIL", write_flags<&player_customs::default_trail_texture>, custom_read_textrail},
        {"TEXGROUND", write_ground_flag, custom_read_texground},
        {"FLAME0", write_flame<0>, custom_read_flame0},
        {"FLAME1", write_flame<1>, custom_read_flame1},
        {"FLAME2", write_flame<2>, custom_read_flame2},
        {"FLAME3", write_flame<3>, custom_read_flame3},
        {"FLAME4", write_flame<4>, custom_read_flame4},
    });
    return rows;
}

} // namespace zv
