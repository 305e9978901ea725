/*
 * Turns the lines of a mod into changes of the parser's mod_world, except for rules, which go to
 * pending_rules and pending_rule_marks. parse_mod_line cuts a line into keyword and parameter and
 * hands it to a handler from mod_keyword_table. Some handlers open a block by setting the parser's
 * context and index; field lines then reach set_field, which uses these and the player to find the
 * record to write. So a block's opening line must come before its fields, and objects before the
 * joints that link them.
 */
#include "game/files/mods/mod_parser.h"

#include "base/checks.h"
#include "base/format.h"
#include "base/number_readers.h"
#include "base/text/strings.h"
#include "game/files/mods/mod_fields.h"
#include "game/rules/mod_rules.h"

#include <algorithm>

namespace zv {
namespace {

std::vector<mod_field> fields_of_block(mod_parser& parser, vec3& unused_color) {
    mod_world& description = parser.parsed_mod_world;
    fighter_template& fighter = description.fighters[parser.player];
    switch (parser.context) {
    case mod_context::body:
        return mod_fields(fighter.bodies[parser.index]);
    case mod_context::joint:
        return mod_fields(fighter.joints[parser.index]);
    case mod_context::env_obj:
        return mod_fields(description.objects[parser.index]);
    case mod_context::env_obj_joint:
        return mod_fields(description.object_joints[parser.index]);
    case mod_context::world:
        return {mod_world_color_field(description)};
    case mod_context::tint:
        return {mod_color_field(unused_color)};
    default:
        return {};
    }
}

void report_out_of_context(const std::string& keyword) {
    if (keyword == "radius") {
        print_error("Unexpected radius command\n");
    } else if (keyword == "rot") {
        print_error("rotate statement out of context\n");
    } else {
        print_error("%s statement out of context\n", keyword.c_str());
    }
}

void set_field(mod_parser& parser, const mod_line& line) {
    vec3 unused_color;
    std::vector<mod_field> fields = fields_of_block(parser, unused_color);
    // Added in every context, so the world's friction can be set even where the block has no
    // fields. The search below takes the first match, which is why the order of the list matters.
    fields.push_back(mod_friction_field(parser.parsed_mod_world)); // an object's own comes before it
    const auto field = std::ranges::find(fields, line.keyword, &mod_field::keyword);
    if (field == fields.end()) {
        report_out_of_context(line.keyword);
    } else if (read_mod_value(line, field->value) && field->use == field_use::surface) {
        parser.parsed_mod_world.own_surfaces = true;
    }
}

void open_block(mod_parser& parser, mod_context context, int index = 0) {
    parser.context = context;
    parser.index = index;
}

template <mod_context Context>
void open_plain_block(mod_parser& parser, const mod_line& /*line*/) {
    open_block(parser, Context);
}

// The message has one %s, for the line's parameter. The lines of the block are then out of context.
void refuse_block(mod_parser& parser, const char* message, const mod_line& line) {
    print_error(message, line.parameter.c_str());
    // Without this, the lines that follow would be written into the block that was open before.
    open_block(parser, mod_context::none);
}

// The row of a body or joint table that the parameter names.
template <typename Rows>
std::optional<int> named_row(const Rows& rows, const mod_line& line) {
    const auto row =
        std::ranges::find(rows, text_reader(line.parameter).next_word(), &Rows::value_type::name);
    return row != rows.end() ? std::optional(static_cast<int>(row - rows.begin())) : std::nullopt;
}

void open_body(mod_parser& parser, const mod_line& line) {
    // The name is looked up in the default fighter, but the index is later used on the chosen
    // player's bodies, so both tables must have the same order.
    if (const std::optional<int> body = named_row(default_fighter().bodies, line)) {
        open_block(parser, mod_context::body, *body);
    } else {
        refuse_block(parser, "no such body %s\n", line);
    }
}

void open_joint(mod_parser& parser, const mod_line& line) {
    if (line.parameter == "l_axilla") {
        open_block(parser, mod_context::joint, joint_l_pecs);
    } else if (const std::optional<int> joint = named_row(default_fighter().joints, line)) {
        open_block(parser, mod_context::joint, *joint);
    } else {
        refuse_block(parser, "no such joint %s\n", line);
    }
}

// Files count objects and their joints from 1.
std::optional<int> next_index(text_reader& reader, int count) {
    // A missing number becomes 0 and fails the range test like a written 0. With a count of 4, 1
    // gives 0 and 4 gives 3, while 0 and 5 give nothing.
    const int number = reader.next_int().value_or(0);
    return number >= 1 && number <= count ? std::optional(number - 1) : std::nullopt;
}

void open_object(mod_parser& parser, const mod_line& line) {
    text_reader reader(line.parameter);
    const std::optional<int> object = next_index(reader, max_env_objects);
    if (!object) {
        refuse_block(parser, "Environment object out of range (%s)\n", line);
        return;
    }
    // open_object_joint accepts only objects marked here. Naming an object again reopens the same
    // record with the fields it already has.
    parser.parsed_mod_world.objects[*object].defined = true;
    open_block(parser, mod_context::env_obj, *object);
}

void open_object_joint(mod_parser& parser, const mod_line& line) {
    text_reader reader(line.parameter);
    // The three numbers come off one reader, so these statements must stay in order: "2 1 3" is
    // joint 1 between objects 0 and 2, counted from 0.
    const std::optional<int> index = next_index(reader, max_env_joints);
    const std::optional<int> a = next_index(reader, max_env_objects);
    const std::optional<int> b = next_index(reader, max_env_objects);
    // a and b are compared only once both are known to hold a number, so a match means an object
    // joined to itself. The tests below can then dereference them.
    if (!index || !a || !b || a == b) {
        refuse_block(parser, "Environment object joint parameter(s) invalid (env_obj_joint %s)\n", line);
    } else if (!parser.parsed_mod_world.objects[*a].defined || !parser.parsed_mod_world.objects[*b].defined) {
        refuse_block(parser, "Environment object joint refers to a non defined obj (env_obj_joint %s)\n",
                     line);
    } else {
        env_joint& joint = parser.parsed_mod_world.object_joints[*index];
        joint.defined = true;
        joint.object_a = *a;
        joint.object_b = *b;
        open_block(parser, mod_context::env_obj_joint, *index);
    }
}

void choose_player(mod_parser& parser, const mod_line& line) {
    const int player = text_reader(line.parameter).next_int().value_or(no_player);
    if (!is_index(player, max_fighters)) {
        print_error("Invalid player index: %s\n", line.parameter.c_str());
        return;
    }
    // The open block stays open: if body row 3 was chosen for player 0, the fields after "player
    // 1" go to row 3 of player 1. An invalid index leaves the former player in place.
    parser.player = player;
    parser.parsed_mod_world.shared_tables = false;
}

// False when the keyword names no rule.
bool set_rule(const mod_line& line) {
    if (!rules_set(line.keyword, line.parameter, pending_rules)) {
        return false;
    }
    const rule_id id = find_game_rule(line.keyword)->id;
    if (id == rule_id::defaults) {
        // A defaults line marks every rule, not just its own row.
        pending_rule_marks.set();
    }
    pending_rule_marks.set(row_of(id));
    return true;
}

void set_gravity(mod_parser& /*parser*/, const mod_line& line) {
    set_rule(line);
}

void set_version(mod_parser& parser, const mod_line& line) {
    parser.parsed_mod_world.version = int_or_zero(line.parameter);
}

void set_message(mod_parser& parser, const mod_line& line) {
    parser.parsed_mod_world.message = line.parameter;
}

enum class parameter { needed, none };

struct mod_keyword {
    std::string_view keyword;
    void (*handle)(mod_parser& parser, const mod_line& line) = set_field;
    parameter takes = parameter::needed;
};

// A keyword missing from this table never reaches set_field, so a new field needs a row here as
// well as an entry in the field lists.
constexpr auto mod_keyword_table = std::to_array<mod_keyword>({
    {"joint", open_joint},
    {"body", open_body},
    {"world", open_plain_block<mod_context::world>, parameter::none},
    {"gravity", set_gravity},
    {"friction"},
    {"bounce"},
    {"version", set_version},
    {"message", set_message},
    {"sides"},
    {"alt_sides"},
    {"range"},
    {"strength"},
    {"velocity"},
    {"pos"},
    {"radius"},
    {"shape"},
    {"material"},
    {"flag"},
    {"color"},
    {"visible"},
    {"force"},
    {"thrust"},
    {"blood", open_plain_block<mod_context::tint>, parameter::none},
    {"rot"},
    {"axis"},
    {"hold", open_plain_block<mod_context::tint>, parameter::none},
    {"relax", open_plain_block<mod_context::tint>, parameter::none},
    {"hold_active", open_plain_block<mod_context::tint>, parameter::none},
    {"relax_active", open_plain_block<mod_context::tint>, parameter::none},
    {"player", choose_player},
    {"gamerule", open_plain_block<mod_context::gamerule>, parameter::none},
    {"env_obj", open_object},
    {"mass"},
    {"density"},
    {"dm_threshold"},
    {"env_obj_joint", open_object_joint},
});

} // namespace

void parse_mod_line(mod_parser& parser, std::string_view text) {
    text = str_trim(text);
    if (text.empty() || text.starts_with('#')) {
        return;
    }
    // A rule's name ends at any white space, a keyword only at a blank.
    if (parser.context == mod_context::gamerule) {
        text_reader reader(text);
        mod_line rule;
        if (reader.scan_all(rule.keyword)) {
            rule.parameter = reader.rest_of_line();
            // A line that is no rule goes on to the table below, so "body" or "world" can end the
            // gamerule block.
            if (set_rule(rule)) {
                return;
            }
        }
    }
    // Without a blank, find gives npos; cut down to the size, it makes the whole text the keyword
    // and keeps the second substr from throwing. "pos 1 2 3" splits at 3.
    const std::size_t blank = std::min(text.find(' '), text.size());
    mod_line line{.keyword = std::string(text.substr(0, blank)),
                  .parameter = std::string(text_reader(text.substr(blank)).rest_of_line())};
    const auto row = std::ranges::find(mod_keyword_table, line.keyword, &mod_keyword::keyword);
    if (row == mod_keyword_table.end()) {
        print_error("parse_mod_cmd no op found %.*s\n", ZV_VIEW_ARGS(text));
    } else if (row->takes == parameter::needed && line.parameter.empty()) {
        print_error("%s needs a parameter\n", line.keyword.c_str());
    } else {
        row->handle(parser, line);
    }
}

} // namespace zv
