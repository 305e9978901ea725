#include "game/files/replay_file.h"

#include "base/files.h"
#include "base/format.h"
#include "base/little_endian.h"
#include "game/customs/pending_customs.h"
#include "game/files/camera_track.h"
#include "game/files/replay_lines.h"
#include "game/recording/keyframes.h"
#include "game/state/world_state.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zv {
namespace {

// One command of a file, with its binary block if it has one.
struct replay_command {
    cmd_line line;
    std::vector<std::int32_t> block;
};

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

// The commands of a file, up to a damaged block. A last line without an end may be cut short, so
// it does not count.
std::vector<replay_command> split_commands(std::string_view bytes) {
    constexpr std::string_view line_ends("\n\0", 2);
    std::vector<replay_command> commands;
    for (std::size_t end = 0; (end = bytes.find_first_of(line_ends)) != std::string_view::npos;) {
        const std::string_view text = bytes.substr(0, end);
        bytes.remove_prefix(end + 1);
        const std::optional<cmd_line> line =
            text.empty() || text == "\r" ? std::nullopt : split_cmd_line(text);
        if (!line) {
            continue;
        }
        replay_command command{*line};
        if (cmd_table[line->row].payload == cmd_payload::block &&
            (command.block = take_block(bytes)).empty()) {
            print_error("the replay ends at a damaged block\n");
            break;
        }
        commands.push_back(std::move(command));
    }
    return commands;
}

template <class Stream>
void run_commands(const cmd_column<Stream>& column, Stream& stream,
                  std::span<const replay_command> commands) {
    for (const auto& [line, block] : commands) {
        if (const cmd_handler<Stream> handler = column[line.row]) {
            handler(stream, {.n = line.n, .text = block.empty() ? line.text : "", .block = block});
        }
    }
}

template <custom_reader Reader>
void on_looks(replay_stream& /*stream*/, const cmd_args& args) {
    pending_customs_read(args.n, Reader, args.text);
}

// These lines are read first, wherever they stand, because the fighters dress when the match starts.
constexpr auto looks_column = make_cmd_column<replay_stream>({
    {"BODCOL", on_looks<custom_read_bodcol>},
    {"GRADCOL1", on_looks<custom_read_gradcol1>},
    {"GRADCOL2", on_looks<custom_read_gradcol2>},
    {"TRAILCOL", on_looks<custom_read_trailcol>},
    {"ITEM", on_looks<custom_read_item>},
    {"DECAL", on_looks<custom_read_decal>},
    {"TEXT", on_looks<custom_read_text>},
});

bool starts_match(const replay_command& command) {
    return command.line.row == find_cmd_row("NEWGAME");
}

void forget_previous_match() {
    clear_keyframes_from(0);
    customs_reset_all();
    camera_keyframes_clear();
    player_rpg = {};
    game.fight_name.clear();
    game.author_name.clear();
}

} // namespace

bool read_replay_file(const std::string& path) {
    const std::optional<std::string> bytes = read_file(path);
    if (!bytes) {
        print_error("Unable to open %s\n", path.c_str());
        return false;
    }
    const std::vector<replay_command> commands = split_commands(*bytes);
    if (std::ranges::none_of(commands, starts_match)) {
        print_error("No match in %s\n", path.c_str());
        return false;
    }
    forget_previous_match();
    replay_stream stream;
    run_commands(looks_column, stream, commands);
    run_commands(replay_column(), stream, commands);
    world.recorded_frames = stream.replay_cursor + 1;
    return true;
}

} // namespace zv
