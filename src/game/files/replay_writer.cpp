/*
 * Turns the recorded match into the text of a replay and writes it out in one go.
 * write_replay_file joins the comment lines, the setup, the recorded keyframes in order and the
 * camera track. Everything comes from the shared match state (world, game, players, current_rules,
 * keyframes), so it has to be called while the match to be saved still stands. autosave_replay
 * sits in front of it: it checks the names, builds a path from them and then takes the same route.
 */
#include "game/files/replay_file.h"

#include "base/checks.h"
#include "base/files.h"
#include "base/format.h"
#include "base/message_log.h"
#include "base/options.h"
#include "base/text/strings.h"
#include "game/bouts/bout_list.h"
#include "game/files/camera_track.h"
#include "game/recording/keyframes.h"
#include "game/rules/rule_lines.h"
#include "game/state/file_precision.h"
#include "game/state/world_state.h"

#include <algorithm>

namespace zv {
namespace {

constexpr int format_version = 0;
// Counts the folder prefix as well. With the four characters of ".rpl" an autosave path has at
// most 255 bytes.
constexpr std::size_t max_autosave_stem = 251;

// A text cannot go past the end of its line.
std::string one_line(std::string_view text) {
    // Without a line break find_first_of gives npos, and substr then keeps the whole text. A break
    // left inside a name would end its line early, and the reader would take the rest for a
    // command: "Ann\nPOS 0" is cut to "Ann".
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

std::string name_of(int slot, replay_names names) {
    return one_line(names == replay_names::bout_list ? bout_list[slot].name.view()
                                                     : players[slot].name.view());
}

// A total as one more number of a line, without its fraction.
std::string whole(float value) {
    // The leading space lets callers append totals one after another with no separator of their
    // own.
    return ' ' + std::to_string(saturate_to_int(value));
}

std::string line(const char* command, int number, std::string_view values) {
    // Puts no space after the semicolon; the number lists bring their own, so " 3 1" gives "JOINT
    // 0; 3 1". The newline matters even on the last line, because the reader drops a line without
    // an end.
    return string_printf("%s %i;%.*s\n", command, number, ZV_VIEW_ARGS(values));
}

// Callers that pass a whole container name the element type, since it cannot be deduced through
// the conversion to a span. A span of const elements needs no such help.
template <typename Element>
std::string number_list(std::span<const Element> elements, int decimals) {
    // A quaternion has four numbers and a vector three. Two dvec3 therefore give six numbers in a
    // row, with nothing to mark where the second begins.
    constexpr std::size_t numbers_per_element = std::is_same_v<Element, dquat> ? 4 : 3;
    std::string text;
    for (const Element& element : elements) {
        for (std::size_t index = 0; index < numbers_per_element; ++index) {
            text += tmp_sprintf(" %.*f", decimals, element[index]);
        }
    }
    return text;
}

std::string comment_lines(replay_names names) {
    std::string scores;
    std::string winners;
    for (int slot = 0; slot < world.num_players; ++slot) {
        scores += whole(players[slot].score);
        // The entry of a slot in world.winners only marks that slot as a winner; the name written
        // is the slot's own.
        winners += world.winners[slot] != no_player ? ' ' + name_of(slot, names) : "";
    }
    return string_printf("#!/usr/bin/zorvadin\n#made with zorvadin-%s\n#SCORE%s\n#WIN %i%s\n", version_text,
                         scores.c_str(), static_cast<int>(world.result_code), winners.c_str());
}

// The newgame line goes last because the reader works in file order and starts the match at
// NEWGAME: the names, attributes, positions and teams have to be read by then. Attributes,
// positions and teams are written only when the rules use them.
std::string setup_lines(replay_names names) {
    std::string bouts;
    std::string attributes;
    std::string positions;
    for (int slot = 0; slot < world.num_players; ++slot) {
        bouts += string_printf("BOUT %i; %s\n", slot, name_of(slot, names).c_str());
        attributes += current_rules.rpg != 0 ? rpg_write_line(slot, players[slot].rpg) : "";
        positions += current_rules.custom_engage ? rules_write_engage(slot, current_rules) : "";
    }
    return string_printf("VERSION %i\n", format_version) +
           string_printf("FIGHTNAME 0; %s\n", one_line(game.fight_name).c_str()) + bouts +
           string_printf("AUTHOR 0; %s\n", one_line(game.author_name).c_str()) + attributes + positions +
           (current_rules.teams > 1 ? rules_write_teams(current_rules) : "") +
           rules_write_newgame(static_cast<int>(game.game_type), current_rules);
}

// Lists joint and state in pairs, leaving out joints whose state is none. With joint 3 in state 1
// and joint 7 in state 2 the line is "JOINT 0; 3 1 7 2". If no joint has a state, or the grip
// equals a default grip_states, that line is left out altogether.
std::string input_lines(int slot, const fighter_keyframe& fighter) {
    std::string pairs;
    for (int joint = 0; joint < joint_count; ++joint) {
        if (fighter.joint_state[joint] != motor_state::none) {
            pairs += tmp_sprintf(" %i %i", joint, static_cast<int>(fighter.joint_state[joint]));
        }
    }
    std::string text = pairs.empty() ? "" : line("JOINT", slot, pairs);
    if (fighter.grip != grip_states{}) {
        text += tmp_sprintf("GRIP %i; %i %i\n", slot, static_cast<int>(fighter.grip[hand_left]),
                            static_cast<int>(fighter.grip[hand_right]));
    }
    return text;
}

// Gives joint numbers, not states: joints 4 and 9 become " 4 9". When none has this kind of break
// the result is empty.
std::string joints_broken(const fighter_keyframe& fighter, break_kind kind) {
    std::string text;
    for (int joint = 0; joint < joint_count; ++joint) {
        text += fighter.joint_break[joint] == kind ? tmp_sprintf(" %i", joint) : "";
    }
    return text;
}

std::string state_lines(int slot, const fighter_keyframe& fighter) {
    std::string text;
    // The state bit alone decides whether a line appears; the values are built before it is
    // tested. A set bit with an empty list still gives a line.
    const auto add = [&](int state_bit, const char* command, const std::string& values) {
        text += (fighter.state_bits & state_bit) != 0 ? line(command, slot, values) : "";
    };
    add(state_bit_pos, "POS", number_list<dvec3>(fighter.pos, fine_decimals));
    add(state_bit_quat, "QAT", number_list<dquat>(fighter.quat, usual_decimals));
    add(state_bit_linvel, "LINVEL", number_list<dvec3>(fighter.linvel, usual_decimals));
    add(state_bit_angvel, "ANGVEL", number_list<dvec3>(fighter.angvel, usual_decimals));
    add(state_bit_dismembered, "CRUSH", joints_broken(fighter, break_kind::dismembered));
    add(state_bit_fractured, "FRACT", joints_broken(fighter, break_kind::fractured));
    add(state_bit_emote, "EMOTE", one_line(fighter.emote));
    return text;
}

// Writes the first entries of the state arrays, as many as there are moving objects, so the states
// have to be packed at the front in that order. With one fixed and two moving objects, entries 0
// and 1 are written. If nothing moves, the result is empty.
std::string object_lines(const object_states& states) {
    const auto moving =
        static_cast<std::size_t>(std::ranges::count_if(active_mod_world.objects, &env_obj::moves));
    const auto list = [&](const char* head, const auto& all) {
        return moving > 0 ? head + number_list(std::span(all).first(moving), fine_decimals) + '\n' : "";
    };
    return list("EPOS 0;", states.pos) + list("EQAT 0;", states.quat) + list("EANGVEL 0;", states.angvel) +
           list("ELINVEL 0;", states.linvel);
}

// The FRAME line carries the injuries of all fighters first, then all scores: injuries 5 and 20
// with scores 100 and 0 at frame 30 give "FRAME 30; 5 20 100 0". The lines of fighters with
// changes follow, then those of the objects, all belonging to this FRAME.
std::string keyframe_lines(const keyframe& key) {
    if (!lists_a_fighter(key)) {
        return {};
    }
    std::string injuries;
    std::string scores;
    std::string changes;
    for (int slot = 0; slot < world.num_players; ++slot) {
        const fighter_keyframe& fighter = key.fighters[slot];
        injuries += whole(fighter.injury);
        scores += whole(fighter.score);
        if (fighter.changes != 0) {
            changes += input_lines(slot, fighter) + state_lines(slot, fighter);
        }
    }
    return line("FRAME", key.frame, injuries + scores) + changes + (key.has_env ? object_lines(key.env) : "");
}

// A single keyframe is no movement, and is left out.
std::string camera_lines() {
    std::string text;
    if (camera_keyframes().size() > 1) {
        for (const auto& [frame, pose] : camera_keyframes()) {
            text += tmp_sprintf("CAM %i; %.2f %.2f %.2f %.2f %.2f %.2f\n", frame, pose.target.x,
                                pose.target.y, pose.target.z, pose.eye.x, pose.eye.y, pose.eye.z);
        }
    }
    return text;
}

// The name becomes part of a path, where a separator, a colon or ".." would point somewhere other
// than a plain entry in the autosave folder.
bool fits_in_file_name(const player& fighter) {
    return fighter.name.view().find_first_of("/\\:") == std::string_view::npos &&
           !str_contains(fighter.name, "..");
}

// In a match of two, the numbers stand crosswise to the names: Ann with injury 10 against Bob with
// 40 gives "autosave/Ann_vs_Bob-40_10". With more fighters, the first two still make the name. The
// stem is cut before the extension is added, so a long name cannot push ".rpl" off the end.
std::string autosave_path() {
    const player& first = players[0];
    const player& second = players[1];
    const std::string stem = world.num_players == 1
                                 ? string_printf("autosave/%s-%.0f", first.name.c_str(), first.injury)
                                 : string_printf("autosave/%s_vs_%s-%.0f_%.0f", first.name.c_str(),
                                                 second.name.c_str(), second.injury, first.injury);
    return stem.substr(0, max_autosave_stem) + ".rpl";
}

} // namespace

// world.recorded_frames must not exceed the number of keyframes, as span::first requires. The text
// is complete before the file is touched, and a failed write is reported and returned as false.
bool write_replay_file(const std::string& path, replay_names names) {
    std::string text = comment_lines(names) + setup_lines(names);
    for (const keyframe& key : std::span(keyframes).first(world.recorded_frames)) {
        text += keyframe_lines(key);
    }
    if (!write_file_atomically(path, text + camera_lines())) {
        print_error("Unable to open %s\n", path.c_str());
        return false;
    }
    return true;
}

// Does nothing when autosaving is off. An empty name is reported, but a name that does not fit in
// a file name ends the save without a message.
void autosave_replay() {
    if (!game.autosave_allowed) {
        return;
    }
    if (std::ranges::any_of(fighters(), [](const player& fighter) { return fighter.name.empty(); })) {
        show_system_message("Failed to save replay. players struct lack names");
        return;
    }
    if (!std::ranges::all_of(fighters(), fits_in_file_name)) {
        return;
    }
    const std::string path = autosave_path();
    // Set after the checks, so a refused autosave leaves the fight name alone. setup_lines picks
    // it up from game, and it stays set afterwards.
    game.fight_name = "vs";
    ensure_parent_dirs(path);
    show_system_message(write_replay_file(path, replay_names::players)
                            ? "> " + path
                            : "Failed to save replay to " + path + " error 1");
}

} // namespace zv
