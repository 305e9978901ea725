/*
 * Builds the running game that a test works in: the constructor starts the services, then the
 * simulation, then a match in it, and the destructor stops the services before it destroys the
 * world.
 */
#pragma once

#include "app/flow/game_flow.h"
#include "base/message_log.h"
#include "base/text/utf16.h"
#include "game/match/match_setup.h"
#include "game/match/match_step.h"
#include "game/physics/physics_world.h"
#include "game/state/world_state.h"
#include "net/services.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv::test {

// A free-play match in a copy of the game folder, with no window.
class app_fixture : public testing::Test {
protected:
    app_fixture() {
        start_online_services();
        init_simulation();
        start_free_play();
    }

    ~app_fixture() override {
        stop_online_services();
        destroy_world();
    }

    // The lines printed since the last call.
    static std::vector<std::string> take_messages() {
        std::vector<std::string> lines;
        for (int n = 0; n < chat_line_count(); ++n) {
            lines.push_back(local_from_utf16(chat_current_channel().line(n).text));
        }
        // Clearing here is what makes the next call begin with newer lines.
        chat_clear_all();
        return lines;
    }

    // Steps the match until the simulation stops; returns at once when no turn is running.
    static void finish_turn() {
        while (is_simulating()) {
            step_match();
        }
    }

    // As a member it is made before the constructor's body runs and goes after the destructor's.
    scratch_folder folder{scratch_folder::contents::game_data};
};

} // namespace zv::test
