#include "app/flow/replay_browser.h"

#include "app/events.h"
#include "app/flow/game_flow.h"
#include "base/checks.h"
#include "base/format.h"
#include "base/message_log.h"
#include "base/text/strings.h"
#include "game/files/replay_file.h"
#include "game/state/world_state.h"
#include "net/game_server/client.h"
#include "platform/file_list.h"
#include "scene/camera/camera.h"

#include <algorithm>

namespace zv {

namespace {

// The longest path of a replay that loads, as the game has always held it.
constexpr std::size_t longest_replay_path = 255;

// Its place in the listing of the replay folder.
int current_replay = 0;

const std::vector<std::string>& replay_names_listed() {
    return get_file_list(file_kind::replay).items();
}

bool read_or_report(const std::string& path) {
    if (!read_replay_file(path)) {
        show_system_message("Unable to load replay");
        return false;
    }
    return true;
}

// A replay of the folder plays from its start; the folder is browsed on, if it was.
bool play_listed_replay(std::string_view name) {
    const std::string path = "replay/" + std::string(name);
    if (path.size() > longest_replay_path) {
        show_system_message("Unable to load replay");
        return false;
    }
    if (!read_or_report(path)) {
        return false;
    }
    rewind_game();
    return true;
}

// Steps through the listing as it was last scanned.
void step_through_replays(int step) {
    const int count = std::max(get_file_list(file_kind::replay).count(), 1);
    current_replay = (current_replay + step + count) % count;
    load_replay_by_index(current_replay);
    camera_reset_default(default_camera_yaw);
}

} // namespace

void play_command_line_replay(const std::string& path) {
    read_or_report(path);
    game.replay_mode = replay_state::playing;
    scan_replay_files();
    rewind_game();
}

bool load_replay_file(std::string_view name) {
    const auto& names = replay_names_listed();
    const auto listed = std::ranges::find_if(
        names, [name](const std::string& entry) { return equal_ignoring_case(entry, name); });
    if (listed != names.end()) {
        current_replay = static_cast<int>(listed - names.begin());
    }
    game.num_bouts = 0;
    game.num_spectators = 0;
    if (net_is_connected()) {
        net_disconnect();
        show_system_message("disconnected");
    }
    const bool loaded = play_listed_replay(name);
    on_gui.hide_display(display_id::setup_menu);
    return loaded;
}

bool load_replay_by_index(int index) {
    if (!is_index_of(index, replay_names_listed())) {
        print_error("replay folder is empty\n");
        return false;
    }
    return play_listed_replay(replay_names_listed()[index]);
}

bool browse_replays() {
    if (scan_replay_files().count() == 0) {
        print_error("No replays found in replay/\n");
        return false;
    }
    game.replay_mode = replay_state::browsing;
    current_replay = 0;
    // A first replay that does not read says so, and the folder is still what is shown.
    load_replay_by_index(current_replay);
    return true;
}

void play_next_replay() {
    step_through_replays(1);
}

void play_previous_replay() {
    step_through_replays(-1);
}

} // namespace zv
