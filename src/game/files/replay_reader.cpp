#include "game/files/replay_file.h"

#include "base/files.h"
#include "base/format.h"
#include "base/little_endian.h"
#include "base/number_readers.h"
#include "game/customs/pending_customs.h"
#include "game/events.h"
#include "game/files/camera_track.h"
#include "game/files/replay_lines.h"
#include "game/recording/keyframes.h"
#include "game/state/world_state.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zv {
namespace {

// Takes a little-endian integer off the front.
std::optional<std::int32_t> take_int32(std::string_view& bytes) {
    if (bytes.size() < sizeof(std::int32_t)) {
        return std::nullopt;
    }
    const std::uint32_t value = little_endian_value(bytes.substr(0, sizeof(std::int32_t)));
    bytes.remove_prefix(sizeof(value));
    return static_cast<std::int32_t>(value);
}

// Takes a block off the front and gives its values; none when it is damaged.
std::vector<std::int32_t> take_block(std::string_view& bytes) {
    const int size = take_int32(bytes).value_or(0);
    if (size < 1 || std::cmp_greater(size, max_cmd_block_size) ||
        bytes.size() < (size - 1) * sizeof(std::int32_t)) {
        return {};
    }
    std::vector<std::int32_t> values(size - 1);
    std::ranges::generate(values, [&] { return *take_int32(bytes); });
    return values;
}

// Takes the next line off the front, without its end; none at the end of the file. A last line
// without an end may be cut short, so it does not count.
std::optional<std::string_view> take_line(std::string_view& bytes) {
    constexpr std::string_view line_ends("\n\0", 2);
    const std::size_t end = bytes.find_first_of(line_ends);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end + 1);
    return line;
}

// Whether the dispatcher would start a match with a line of the file before any damaged block, without
// a word about the other lines.
bool holds_a_match(std::string_view bytes) {
    const std::size_t newgame = find_cmd_row("NEWGAME");
    while (const std::optional<std::string_view> line = take_line(bytes)) {
        const auto head = scan_cmd_line(*line);
        const cmd_line* command = std::get_if<cmd_line>(&head);
        if (command && command->row == newgame) {
            return true;
        }
        if (command && awaits_block(replay_column(), *command) && take_block(bytes).empty()) {
            return false;
        }
    }
    return false;
}

// Hands every line, and every block, to the replay column in the order of the file, up to a
// damaged block.
void read_commands(std::string_view bytes, replay_stream& stream) {
    parse_state state;
    while (const std::optional<std::string_view> line = take_line(bytes)) {
        if (line->empty()) {
            continue;
        }
        parse_cmd(replay_column(), stream, *line, state);
        if (state.awaiting_block) {
            const std::vector<std::int32_t> block = take_block(bytes);
            if (block.empty()) {
                print_error("the replay ends at a damaged block\n");
                return;
            }
            parse_cmd_block(replay_column(), stream, block, state);
        }
    }
}

void forget_previous_match() {
    clear_keyframes_from(0);
    customs_reset_all();
    camera_keyframes_clear();
    player_rpg = {};
}

} // namespace

bool read_replay_file(const std::string& path) {
    const std::optional<std::string> bytes = read_file(path);
    if (!bytes) {
        print_error("Unable to open %s\n", path.c_str());
        return false;
    }
    if (!holds_a_match(*bytes)) {
        print_error("No match in %s\n", path.c_str());
        return false;
    }
    forget_previous_match();
    replay_stream stream;
    read_commands(*bytes, stream);
    if (stream.looks_after_start) {
        on_match.looks_arrived();
    }
    world.recorded_frames = stream.replay_cursor + 1;
    return true;
}

} // namespace zv
