/*
 * Starts a local match with the input as its mod, plays a short turn and writes the world out
 * again. The file must be in place before start_match, which gets only its name, through
 * edit_rules.
 */
#include "fuzz/fuzz_target.h"

#include "game/fighter/joint_control.h"
#include "game/files/mod_file.h"
#include "game/match/turns.h"

namespace zv::test {

void fuzz(std::string_view input) {
    start_afresh();
    put_file("data/mod/input.zvm", input);
    edit_rules.mod = "input.zvm";
    start_match(match_kind::local, edit_rules);
    player_set_all_joints(0, motor_state::forward);
    // A short turn, and then its ghosts.
    begin_turn(8);
    run_frames();
    write_world_file("output.zvm");
}

} // namespace zv::test
