#include "fuzz/fuzz_target.h"

#include "app/console/command_table.h"
#include "app/console/console.h"
#include "app/flow/game_flow.h"
#include "base/files.h"
#include "base/number_readers.h"
#include "net/services.h"

namespace zv::test {

namespace {

bool calls_a_host(std::string_view line) {
    const console_cmd* command = find_console_cmd(text_reader(line).next_word().value_or(""));
    return command && command->name == "connect";
}

} // namespace

// The lines run as a server's do, which keeps what they write inside the temporary folder.
void fuzz(std::string_view input) {
    start_afresh();
    start_online_services();
    start_free_play();
    while (const auto line = take_line(input)) {
        without_secret(*line);
        if (!calls_a_host(*line)) {
            console_exec(*line, console_mode::restricted);
        }
    }
    hit_button_step(0);
    run_frames(3);
    stop_online_services();
}

} // namespace zv::test
