/*
 * Feeds the input to the server message parser the way a connection would, by filling a message
 * buffer and draining it after each copy. The match, stream and buffer last for the whole input,
 * so earlier messages shape how later ones are handled.
 */
#include "fuzz/fuzz_target.h"

#include "app/flow/match_end.h"
#include "base/text/strings.h"
#include "game/events.h"
#include "net/connection/message_buffer.h"
#include "net/game_server/lines/server_lines.h"

namespace zv::test {

void fuzz(std::string_view input) {
    start_afresh();
    on_match.server_connected = [] { return true; };
    on_match.result_reached = game_end_zoom;
    start_match(match_kind::network, edit_rules);

    server_stream stream;
    message_buffer buffer;
    while (!input.empty() && !buffer.malformed() && !buffer.free_space().empty()) {
        const std::size_t count = input.copy(buffer.free_space().data(), buffer.free_space().size());
        buffer.add(count);
        input.remove_prefix(count);
        // Takes out each finished message before the next copy, which needs the free space.
        while (const auto message = buffer.take()) {
            // Following it would have the fuzzer call random hosts.
            if (!str_contains(message->text(), "FORWARD")) {
                parse_server_message(stream, message->text(), message->values());
            }
        }
        run_frames();
    }
}

} // namespace zv::test
