/*
 * Reads the input as a replay and, only if that succeeds, plays it from the start and writes it
 * back.
 */
#include "fuzz/fuzz_target.h"

#include "game/files/replay_file.h"
#include "game/match/playback.h"

namespace zv::test {

void fuzz(std::string_view input) {
    start_afresh();
    put_file("input.rpl", input);
    if (read_replay_file("input.rpl")) {
        rewind_match();
        run_frames();
        write_replay_file("output.rpl", replay_names::players);
    }
}

} // namespace zv::test
