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

constexpr int max_color_pairs = 25;
constexpr std::string_view line_ends = "\r\n";

using c = player_customs;

enum class item_kind { color, number };

// Calls visit(field, kind) for each value of the ITEM line, in order. The first joint's colours
// stand for those of all joints.
template <typename Customs, typename Visit>
void visit_item_fields(Customs& looks, Visit visit) {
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

std::string write_item(const player_customs& customs) {
    std::vector<int> values;
    visit_item_fields(customs, [&](int field, item_kind) { values.push_back(field); });
    return format_int_list(values);
}

void read_item(text_reader reader, player_customs& customs) {
    visit_item_fields(customs, [&](int& field, item_kind kind) {
        const int value = reader.next_int().value_or(0);
        field = kind == item_kind::number || is_color_id(value) ? value : 0;
    });
    for (part_colors* colors : {&customs.force_colors, &customs.relax_colors, &customs.replay_colors}) {
        std::fill_n(colors->begin() + 1, customs_joint_count - 1, colors->front());
    }
}

template <auto Colors>
std::string write_colors(const player_customs& customs) {
    std::vector<int> pairs;
    for (int index = 0; const int color : customs.*Colors) {
        pairs.insert(pairs.end(), {index++, color});
    }
    return format_int_list(pairs);
}

template <auto Colors>
void read_colors(text_reader reader, player_customs& customs) {
    for (int pair = 0; pair < max_color_pairs; ++pair) {
        const std::optional<int> index = reader.next_decimal();
        const std::optional<int> color = reader.next_decimal();
        if (index && color && is_index_of(*index, customs.*Colors) && is_color_id(*color)) {
            (customs.*Colors)[*index] = *color;
        }
    }
}

// One flag, or an array of them, as a span.
template <typename Flags>
auto flag_span(Flags& flags) {
    if constexpr (std::is_same_v<std::remove_const_t<Flags>, bool>) {
        return std::span(&flags, 1);
    } else {
        return std::span(flags);
    }
}

template <auto Flags>
std::string write_flags(const player_customs& customs) {
    const auto flags = flag_span(customs.*Flags);
    return ' ' + format_int_list(std::vector<int>(flags.begin(), flags.end()));
}

template <auto Flags>
void read_flags(text_reader reader, player_customs& customs) {
    for (bool& flag : flag_span(customs.*Flags)) {
        if (const std::optional<int> value = next_int_token(reader)) {
            flag = *value == 1;
        }
    }
}

template <int Flame>
std::string write_flame(const player_customs& customs) {
    return ' ' + format_int_list(customs.flames[Flame].values);
}

template <int Flame>
void read_flame(text_reader reader, player_customs& customs) {
    for (int slider = 0; slider < flame_param_count; ++slider) {
        const std::string_view word = reader.next_word().value_or("");
        flame_set_param(customs.flames[Flame], slider, text_reader(word).next_float().value_or(0));
    }
}

// The six numbers before the text mean nothing.
std::string write_text(const player_customs& customs) {
    return "0 0 0 0 0 0 " + customs.text.str();
}

void read_text(text_reader reader, player_customs& customs) {
    if (std::array<int, 6> ignored{}; reader.scan_all(ignored)) {
        customs.text = reader.rest_of_line();
    }
}

std::string write_belt_name(const player_customs& customs) {
    return customs.belt_name.str();
}

template <auto Text>
void read_line(text_reader reader, player_customs& customs) {
    customs.*Text = reader.next_until(line_ends);
}

void read_decal(text_reader reader, player_customs& customs) {
    int index = 0;
    int value = 0;
    if (reader.scan_all(index, value) && is_index(index, customs_part_count)) {
        std::array<int, 2> ignored{};
        customs.decal_values[index] = value;
        reader.scan(ignored, customs.decal_names[index]);
    }
}

template <void (*Read)(text_reader, player_customs&)>
void read_and_mark(std::string_view text, player_customs& customs) {
    customs.present = true;
    Read(text_reader(text), customs);
}

} // namespace

void custom_read_text(std::string_view text, player_customs& customs) {
    read_and_mark<read_text>(text, customs);
}

void custom_read_item(std::string_view text, player_customs& customs) {
    read_and_mark<read_item>(text, customs);
}

void custom_read_bodcol(std::string_view text, player_customs& customs) {
    read_and_mark<read_colors<&c::body_colors>>(text, customs);
}

void custom_read_gradcol1(std::string_view text, player_customs& customs) {
    read_and_mark<read_colors<&c::gradient_colors1>>(text, customs);
}

void custom_read_gradcol2(std::string_view text, player_customs& customs) {
    read_and_mark<read_colors<&c::gradient_colors2>>(text, customs);
}

void custom_read_forcol(std::string_view text, player_customs& customs) {
    read_and_mark<read_colors<&c::force_colors>>(text, customs);
}

void custom_read_relcol(std::string_view text, player_customs& customs) {
    read_and_mark<read_colors<&c::relax_colors>>(text, customs);
}

void custom_read_repcol(std::string_view text, player_customs& customs) {
    read_and_mark<read_colors<&c::replay_colors>>(text, customs);
}

void custom_read_beltname(std::string_view text, player_customs& customs) {
    read_and_mark<read_line<&c::belt_name>>(text, customs);
}

void custom_read_trailcol(std::string_view text, player_customs& customs) {
    read_and_mark<read_colors<&c::trail_colors>>(text, customs);
}

void custom_read_texbody(std::string_view text, player_customs& customs) {
    read_and_mark<read_flags<&c::default_body_texture>>(text, customs);
}

void custom_read_bmapbody(std::string_view text, player_customs& customs) {
    read_and_mark<read_flags<&c::default_body_bump>>(text, customs);
}

void custom_read_texjoint(std::string_view text, player_customs& customs) {
    read_and_mark<read_flags<&c::default_joint_texture>>(text, customs);
}

void custom_read_bmapjoint(std::string_view text, player_customs& customs) {
    read_and_mark<read_flags<&c::default_joint_bump>>(text, customs);
}

void custom_read_textrail(std::string_view text, player_customs& customs) {
    read_and_mark<read_flags<&c::default_trail_texture>>(text, customs);
}

void custom_read_texground(std::string_view text, player_customs& customs) {
    read_and_mark<read_flags<&c::default_ground_texture>>(text, customs);
}

void custom_read_flame0(std::string_view text, player_customs& customs) {
    read_and_mark<read_flame<0>>(text, customs);
}

void custom_read_flame1(std::string_view text, player_customs& customs) {
    read_and_mark<read_flame<1>>(text, customs);
}

void custom_read_flame2(std::string_view text, player_customs& customs) {
    read_and_mark<read_flame<2>>(text, customs);
}

void custom_read_flame3(std::string_view text, player_customs& customs) {
    read_and_mark<read_flame<3>>(text, customs);
}

void custom_read_flame4(std::string_view text, player_customs& customs) {
    read_and_mark<read_flame<4>>(text, customs);
}

void custom_read_sig(std::string_view text, player_customs& customs) {
    read_and_mark<read_line<&c::text>>(text, customs);
}

void custom_read_decal(std::string_view text, player_customs& customs) {
    read_and_mark<read_decal>(text, customs);
}

std::span<const custom_keyword> custom_keyword_table() {
    static constexpr auto rows = std::to_array<custom_keyword>({
        {"TEXT", write_text, custom_read_text},
        {"ITEM", write_item, custom_read_item},
        {"BODCOL", write_colors<&c::body_colors>, custom_read_bodcol},
        {"GRADCOL1", write_colors<&c::gradient_colors1>, custom_read_gradcol1},
        {"GRADCOL2", write_colors<&c::gradient_colors2>, custom_read_gradcol2},
        {"FORCOL", write_colors<&c::force_colors>, custom_read_forcol},
        {"RELCOL", write_colors<&c::relax_colors>, custom_read_relcol},
        {"REPCOL", write_colors<&c::replay_colors>, custom_read_repcol},
        {"BELTNAME", write_belt_name, custom_read_beltname},
        {"TRAILCOL", write_colors<&c::trail_colors>, custom_read_trailcol},
        {"TEXBODY", write_flags<&c::default_body_texture>, custom_read_texbody},
        {"BMAPBODY", write_flags<&c::default_body_bump>, custom_read_bmapbody},
        {"TEXJOINT", write_flags<&c::default_joint_texture>, custom_read_texjoint},
        {"BMAPJOINT", write_flags<&c::default_joint_bump>, custom_read_bmapjoint},
        {"TEXTRAIL", write_flags<&c::default_trail_texture>, custom_read_textrail},
        {"TEXGROUND", write_flags<&c::default_ground_texture>, custom_read_texground},
        {"FLAME0", write_flame<0>, custom_read_flame0},
        {"FLAME1", write_flame<1>, custom_read_flame1},
        {"FLAME2", write_flame<2>, custom_read_flame2},
        {"FLAME3", write_flame<3>, custom_read_flame3},
        {"FLAME4", write_flame<4>, custom_read_flame4},
    });
    return rows;
}

} // namespace zv
