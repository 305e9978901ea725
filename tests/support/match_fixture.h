#pragma once

#include "base/message_log.h"
#include "base/options.h"
#include "base/text/utf16.h"
#include "game/events.h"
#include "game/fighter/joint_control.h"
#include "game/match/match_setup.h"
#include "game/match/match_step.h"
#include "game/match/turns.h"
#include "game/physics/bodies.h"
#include "game/physics/physics_world.h"
#include "game/state/world_state.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

namespace zv::test {

// The simulation alone, in an empty working folder: no window, sound, scripts or server.
class match_fixture : public testing::Test {
protected:
    match_fixture() {
        set_option(opt::autosave, 0);
        init_simulation();
    }

    ~match_fixture() override { destroy_world(); }

    // Starts a game of the user's with every joint on hold.
    static void start_holding(const game_rules& rules = {}) {
        start_match(match_kind::local, rules);
        for (const player& who : fighters()) {
            player_set_all_joints(who.slot, motor_state::hold);
        }
    }

    // The same in a mod with this text.
    static void start_in_mod(std::string_view text, game_rules rules = {}) {
        static int mods = 0;
        rules.mod = "test" + std::to_string(++mods) + ".zvm";
        put_file("data/mod/" + rules.mod.str(), text);
        start_holding(rules);
    }

    static void tick(int times) {
        for (int i = 0; i < times; ++i) {
            step_match();
        }
    }

    // Plays a turn to its end or to the end of the match; of the rules' length when `frames` is 0.
    static void play_turn(int frames = 0) {
        begin_turn(frames);
        while (is_simulating()) {
            step_match();
        }
    }

    static dvec3 position_of(int slot, int body) { return body_position(players[slot].bodies[body]); }

    static std::vector<std::string> messages() {
        std::vector<std::string> lines;
        for (int n = 0; n < chat_line_count(); ++n) {
            lines.push_back(local_from_utf16(chat_current_channel().line(n).text));
        }
        return lines;
    }

    scratch_folder folder;
};

// Matches a point that lies within `tolerance` of `expected`.
MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return vec_distance(arg, expected) <= tolerance;
}

} // namespace zv::test
