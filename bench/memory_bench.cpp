// The real program's resident size over a long evening, against bare windows on the same display.
#include "bench/figures.h"
#include "bench/resident_size.h"
#include "support/running_game.h"

#include <benchmark/benchmark.h>

#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace zv::bench {
namespace {

constexpr int new_games = 100;
constexpr int video_resets = 20;
constexpr int frames_per_stage = 10;
constexpr int readings_per_stage = 5;
constexpr double kilobytes_per_megabyte = 1024;

struct window_size {
    int width, height;
};

// The bare window's sizes, which the game's resets follow.
constexpr window_size first_size{960, 540};
constexpr window_size other_size{800, 450};

// Plays a match to its end, with a few joints moved in every turn so that the fighters touch and bleed.
constexpr std::string_view match_to_its_end = R"(
    ended = false
    set_event_hook("new_game", function()
        for _, joint in ipairs{JOINTS.ABS, JOINTS.R_AXILLA, JOINTS.R_ELBOW, JOINTS.L_HIP, JOINTS.R_KNEE} do
            set_joint_state(0, joint, JOINT_STATE.BACK)
            set_joint_state(1, joint, JOINT_STATE.FORWARD)
        end
        step_game()
    end)
    set_event_hook("enter_freeze", function() if not ended then step_game() end end)
    set_event_hook("end_game", function()
        ended = true
        set_event_hook("new_game", function() end)
    end)
    start_new_game())";

double megabytes(long kilobytes) {
    return static_cast<double>(kilobytes) / kilobytes_per_megabyte;
}

std::string folder_of(const test::running_game& game) {
    return "/proc/" + std::to_string(game.process_id());
}

// The middle of a few readings, frames apart: what the game holds moves by a few megabytes from frame to
// frame.
long settled_kilobytes(test::running_game& game) {
    std::vector<double> readings;
    for (int reading = 0; reading < readings_per_stage; ++reading) {
        game.wait_frames(frames_per_stage);
        readings.push_back(static_cast<double>(resident_kilobytes(folder_of(game))));
    }
    return static_cast<long>(median(readings));
}

// The bare window's resident size at each of its stages, in kilobytes.
std::map<std::string, long> bare_window_sizes(const test::running_game& game) {
    const test::program_result bare =
        test::run_program({ZORVADIN_BARE_WINDOW, std::to_string(video_resets)},
                          {game.display().variable(), "SDL_VIDEO_WINDOW_POS=0,0", "LP_NUM_THREADS=2"});
    if (bare.exit_code != 0) {
        throw std::runtime_error("the bare window failed: " + bare.output);
    }
    std::map<std::string, long> sizes;
    std::istringstream lines(bare.output);
    for (std::string stage; lines >> stage;) {
        lines >> sizes[stage];
    }
    return sizes;
}

// Alternates between the two sizes, starting with the other one, as the bare window does.
void reset_video(test::running_game& game, int reset) {
    const window_size size = reset % 2 == 0 ? other_size : first_size;
    game.lua("set_option('width', " + std::to_string(size.width) + ") set_option('height', " +
             std::to_string(size.height) + ")");
    game.wait_frames(frames_per_stage);
}

void memory(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        test::running_game game;
        const std::map<std::string, long> bare = bare_window_sizes(game);
        game.start_free_play();
        game.lua(std::string(match_to_its_end));
        game.lua("turn_frames = " + std::to_string(frames_per_stage));
        game.wait_until("ended");
        const long after_match = settled_kilobytes(game);

        for (int started = 0; started < new_games; ++started) {
            game.lua("start_new_game() run_frames(turn_frames)");
            game.wait_until("is_game_frozen() == 1");
        }
        const long after_new_games = settled_kilobytes(game);

        reset_video(game, 0);
        const long after_first_reset = settled_kilobytes(game);
        for (int reset = 1; reset <= video_resets; ++reset) {
            reset_video(game, reset);
        }
        const long after_resets = settled_kilobytes(game);

        report_figure("memory_floor_window", megabytes(bare.at("window")));
        report_figure("memory_match", megabytes(after_match - bare.at("window")));
        report_figure("memory_new_games", megabytes(after_new_games - after_match));
        const long bare_growth = bare.at("changes") - bare.at("first_change");
        report_figure("memory_floor_resets", megabytes(bare_growth));
        report_figure("memory_video_resets", megabytes(after_resets - after_first_reset - bare_growth));
    }
}

BENCHMARK(memory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace zv::bench
