/*
 * Carries out the commands of a replay's lines through a column of handlers, which replay_column
 * hands out. TEAMS and ENGAGE lines gather in the stream's incoming_rules, and NEWGAME starts the
 * match with them. An accepted FRAME picks the open keyframe through replay_cursor, and the
 * fighter and object lines after it fill that keyframe, so their order matters. A refused FRAME
 * sets skipping_frame, which drops those lines until the next accepted one. Names, titles, camera
 * poses and looks are stored outside the keyframes.
 */
#include "game/files/replay_lines.h"

#include "base/checks.h"
#include "base/format.h"
#include "base/text/strings.h"
#include "game/customs/pending_customs.h"
#include "game/events.h"
#include "game/files/camera_track.h"
#include "game/files/line_readers.h"
#include "game/match/match_setup.h"
#include "game/recording/keyframes.h"
#include "game/rules/mod_rules.h"
#include "game/rules/rule_lines.h"
#include "game/state/world_state.h"

#include <utility>

namespace zv {
namespace {

// A file is one match: the keyframes read so far would not fit a second one.
void on_newgame(replay_stream& stream, const cmd_args& args) {
    // exchange sets the flag and gives its old value, so the first NEWGAME passes and later ones
    // are dropped without a message.
    if (std::exchange(stream.match_started, true)) {
        return;
    }
    rule_locks = newgame_given_rules(rules_parse_newgame(args.text, stream.incoming_rules));
    on_match.replay_announced();
    start_match(match_kind::replay, stream.incoming_rules);
}

void on_teams(replay_stream& stream, const cmd_args& args) {
    set_rules_teams(args.n, args.text, stream.incoming_rules);
}

void on_engage(replay_stream& stream, const cmd_args& args) {
    rules_parse_engage(args.n, args.text, stream.incoming_rules);
}

void on_rpg(replay_stream& /*stream*/, const cmd_args& args) {
    rpg_parse_line(args.n, args.text);
}

void read_name(int slot, text_reader& reader) {
    // A missing name leaves the slot's present one alone.
    if (const std::optional<std::string_view> name = reader.next_word()) {
        set_player_name(slot, *name);
    }
}

void on_bout(replay_stream& /*stream*/, const cmd_args& args) {
    if (!is_index(args.n, max_fighters)) {
        print_error("BOUT parameter out of range (%d ; \"%.*s\")\n", args.n,
                    ZV_VIEW_ARGS(str_trim(args.text)));
        return;
    }
    text_reader reader(args.text);
    read_name(args.n, reader);
}

void on_fight(replay_stream& /*stream*/, const cmd_args& args) {
    text_reader reader(args.text);
    reader.scan(game.fight_name);
    read_name(0, reader);
    read_name(1, reader);
}

template <auto Title>
void on_title(replay_stream& /*stream*/, const cmd_args& args) {
    game.*Title = str_trim(args.text);
}

void on_camera(replay_stream& /*stream*/, const cmd_args& args) {
    camera_pose pose;
    // The && keeps the bounds tests from looking at vectors that were not read, and nothing is
    // stored unless both are usable.
    if (text_reader(args.text).scan_all(pose.target, pose.eye) && is_bounded(pose.target) &&
        is_bounded(pose.eye)) {
        camera_keyframe_store(args.n, pose.target, pose.eye);
    } else {
        print_error("skipped a CAM line with an unusable value\n");
    }
}

void on_frame(replay_stream& stream, const cmd_args& args) {
    const keyframe& open = keyframes[stream.replay_cursor];
    // An open keyframe with no fighter listed is used again, and so is one with the same frame
    // number. With fighters listed in slot 0 for frame 0, FRAME 10 moves on to slot 1, and a
    // second FRAME 10 stays there.
    const bool needs_next = args.n != open.frame && lists_a_fighter(open);
    // Refuses a new keyframe once the cursor is on the last one, so the cursor stays below
    // max_keyframes. A line that can reuse the open keyframe is still accepted then.
    stream.skipping_frame = args.n < 0 || (needs_next && stream.replay_cursor + 1 == max_keyframes);
    if (stream.skipping_frame) {
        print_error("skipped frame %i of the replay\n", args.n);
        return;
    }
    stream.replay_cursor += needs_next ? 1 : 0;
    keyframe& key = keyframes[stream.replay_cursor];
    key.frame = args.n;
    read_frame_totals(args.text, std::span(key.fighters).first(world.num_players));
}

// Runs a reader on the share that the line's player has in the open keyframe.
template <void (*Read)(const cmd_args& args, fighter_keyframe& fighter)>
void on_fighter(replay_stream& stream, const cmd_args& args) {
    // The flag is tested because the cursor still points at the last accepted keyframe, which
    // lines of a skipped frame would overwrite.
    if (!stream.skipping_frame && is_index(args.n, max_fighters)) {
        Read(args, keyframes[stream.replay_cursor].fighters[args.n]);
    }
}

void add_change(fighter_keyframe& fighter, int state_bit = 0) {
    fighter.changes = 1;
    // Bits add up over the lines of a frame, so POS after LINVEL keeps both. With no bit given,
    // only changes is set.
    fighter.state_bits |= state_bit;
}

void joints(const cmd_args& args, fighter_keyframe& fighter) {
    read_joint_states(args.text, fighter.joint_state);
    add_change(fighter);
}

void grips(const cmd_args& args, fighter_keyframe& fighter) {
    read_grips(args.text, fighter.grip);
}

void emote(const cmd_args& args, fighter_keyframe& fighter) {
    fighter.emote = str_trim(args.text);
    add_change(fighter, state_bit_emote);
}

template <int StateBit>
void bodies(const cmd_args& args, fighter_keyframe& fighter) {
    if (read_fighter_states(args, StateBit, fighter)) {
        add_change(fighter, StateBit);
    }
}

template <break_kind Kind, int StateBit>
void breaks(const cmd_args& args, fighter_keyframe& fighter) {
    const std::bitset<joint_count> listed = read_joint_list(args.text);
    for (int joint = 0; joint < joint_count; ++joint) {
        if (listed[joint]) {
            // CRUSH and FRACT write the same entry, so for a joint in both lists the later line
            // wins, while both state bits stay set.
            fighter.joint_break[joint] = Kind;
        }
    }
    add_change(fighter, StateBit);
}

template <int StateBit>
void on_objects(replay_stream& stream, const cmd_args& args) {
    keyframe& key = keyframes[stream.replay_cursor];
    // A skipped frame never calls the reader, so key.env is not touched. The |= keeps has_env once
    // a line has set it, even if a later one fails.
    key.has_env |= !stream.skipping_frame && read_object_states(args, StateBit, key.env);
}

void on_object_block(replay_stream& stream, const cmd_args& args) {
    keyframe& key = keyframes[stream.replay_cursor];
    key.has_env |= !stream.skipping_frame && read_object_block(args, key.env);
}

template <custom_reader Reader>
void on_looks(replay_stream& stream, const cmd_args& args) {
    pending_customs_read(args.n, Reader, args.text);
    // Looks do not belong to a keyframe, so skipping_frame is not asked. Once set, the flag stays
    // set.
    stream.looks_after_start = stream.looks_after_start || stream.match_started;
}

constexpr auto column = make_cmd_column<replay_stream>({
    {"NEWGAME", on_newgame},
    {"TEAMS", on_teams},
    {"ENGAGE", on_engage},
    {"RPG", on_rpg},
    {"BOUT", on_bout},
    {"FIGHT", on_fight},
    {"FIGHTNAME", on_title<&game_context::fight_name>},
    {"AUTHOR", on_title<&game_context::author_name>},
    {"CAM", on_camera},
    {"FRAME", on_frame},
    {"JOINT", on_fighter<joints>},
    {"GRIP", on_fighter<grips>},
    {"EMOTE", on_fighter<emote>},
    {"POS", on_fighter<bodies<state_bit_pos>>},
    {"QAT", on_fighter<bodies<state_bit_quat>>},
    {"LINVEL", on_fighter<bodies<state_bit_linvel>>},
    {"ANGVEL", on_fighter<bodies<state_bit_angvel>>},
    {"P_POS", on_fighter<bodies<state_bit_pos>>},
    {"P_QAT", on_fighter<bodies<state_bit_quat>>},
    {"P_LINVEL", on_fighter<bodies<state_bit_linvel>>},
    {"P_ANGVEL", on_fighter<bodies<state_bit_angvel>>},
    {"CRUSH", on_fighter<breaks<break_kind::dismembered, state_bit_dismembered>>},
    {"FRACT", on_fighter<breaks<break_kind::fractured, state_bit_fractured>>},
    {"EPOS", on_objects<state_bit_pos>},
    {"EQAT", on_objects<state_bit_quat>},
    {"ELINVEL", on_objects<state_bit_linvel>},
    {"EANGVEL", on_objects<state_bit_angvel>},
    {"P_ENV", on_object_block},
    {"BODCOL", on_looks<custom_read_bodcol>},
    {"GRADCOL1", on_looks<custom_read_gradcol1>},
    {"GRADCOL2", on_looks<custom_read_gradcol2>},
    {"TRAILCOL", on_looks<custom_read_trailcol>},
    {"ITEM", on_looks<custom_read_item>},
    {"DECAL", on_looks<custom_read_decal>},
    {"TEXT", on_looks<custom_read_text>},
});

} // namespace

const cmd_column<replay_stream>& replay_column() {
    return column;
}

} // namespace zv
