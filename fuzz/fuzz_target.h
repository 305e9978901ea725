#pragma once

#include "base/message_log.h"
#include "game/match/match_setup.h"
#include "game/match/match_step.h"
#include "game/physics/physics_world.h"
#include "game/rules/game_rules.h"
#include "support/scratch_folder.h"

#include <cstdint>
#include <string_view>

// Each target includes this once and defines fuzz().

namespace zv::test {

// Feeds one input to the game, which runs in a temporary copy of its folder.
void fuzz(std::string_view input);

// Puts the match back as the program starts with it.
inline void start_afresh() {
    edit_rules = {};
    chat_init_channels();
    init_simulation();
}

// Enough frames for bad numbers to reach the physics.
inline void run_frames(int count = 12) {
    for (int frame = 0; frame < count; ++frame) {
        step_match();
    }
}

} // namespace zv::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zv::test::scratch_folder folder(zv::test::scratch_folder::contents::game_data);
    zv::test::fuzz({reinterpret_cast<const char*>(data), size});
    zv::destroy_world();
    return 0;
}
