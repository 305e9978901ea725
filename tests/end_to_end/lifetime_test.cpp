/*
 * Checks what surrounds a match: the command line, the window and its size, the saved settings,
 * the frame rate, and starts with something missing or damaged. Several tests run the program
 * twice on the same files, so that the second start shows what the first one left behind. Settings
 * are looked at only after the program has ended. The window test also opens its own connection to
 * the X server, to take the focus away and to read the hint that marks a window as urgent.
 */
#include "support/running_game.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <sstream>

// After GoogleTest, whose names Xlib's macros would replace.
#include <X11/Xutil.h>

namespace zv::test {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string window_size(running_game& game) {
    return game.lua("return get_window_size()");
}

bool is_urgent(Display* display, Window window) {
    // Xlib returns null for a window without hints, which counts as not urgent; the smart pointer
    // calls XFree only if there is something to free.
    const std::unique_ptr<XWMHints, decltype(&XFree)> hints(XGetWMHints(display, window), XFree);
    return hints && (hints->flags & XUrgencyHint) != 0;
}

TEST(Lifetime, HelpListsEveryOptionOnStandardOutput) {
    const running_game game;
    // Standard error is thrown away, so the text must come from standard output. The width stands
    // before the help option because the list shows values as they are set by then.
    const program_result help = run_program({"sh", "-c", "./zorvadin -width 800 -help 2>/dev/null"});
    EXPECT_EQ(help.exit_code, 1);
    EXPECT_THAT(help.output, HasSubstr("Usage: zorvadin [options] [<replay.rpl>]"));
    EXPECT_THAT(help.output, HasSubstr("   -width 800\n"));
    // Counts every hyphen in the text, not only those that begin an option, so a new option or a
    // reworded line changes the number.
    EXPECT_EQ(std::ranges::count(help.output, '-'), 65);
}

TEST(Lifetime, WithoutADisplayItSaysSoAndKeepsTheSettings) {
    const running_game game;
    put_file("default.cfg", "volume \"7\"\n");
    // Naming the driver keeps SDL from falling back on another one that needs no X display.
    EXPECT_EQ(run_program({"./zorvadin"}, {"DISPLAY=:none", "SDL_VIDEODRIVER=x11"}).exit_code, 1);
    EXPECT_THAT(game.diagnostics(), HasSubstr("Unable to initialize SDL"));
    EXPECT_EQ(file_bytes("default.cfg"), "volume \"7\"\n");
}

TEST(Lifetime, TheWindowGoesFullscreenResizesAndIsRemembered) {
    running_game game;
    game.start_free_play();
    EXPECT_EQ(window_size(game), "960 540");
    game.type_line("/resolution 640 400");
    EXPECT_EQ(game.screenshot().width, 640);

    game.press("ctrl+Return");
    // This is the size of the test display's whole screen; going back must restore the 640 by 400
    // set above, not the size at start.
    EXPECT_EQ(window_size(game), "1280 1024");
    game.press("ctrl+Return");
    EXPECT_EQ(window_size(game), "640 400");
    // Leaves the window fullscreen on purpose, for the setting that is checked after the exit.
    game.press("ctrl+Return");

    game.type_line("/quit");
    EXPECT_EQ(game.wait_for_exit(), 0);
    EXPECT_THAT(file_bytes("default.cfg"), HasSubstr("fullscreen \"1\""));
    EXPECT_EQ(file_bytes("history.log"), "/resolution 640 400\n/quit\n");
    EXPECT_THAT(game.diagnostics(), Not(HasSubstr("data/"))) << "a shipped file is missing";

    game.start_free_play({"-fullscreen", "0", "-height", "300"});
    // The height comes from the command line, while the width of 640 was remembered from the first
    // run.
    EXPECT_EQ(window_size(game), "640 300");
}

TEST(Lifetime, AMatchThatStartsBehindAnotherWindowFlashesItUntilATurnEnds) {
    running_game game;
    game.start_free_play({"-width", "400", "-height", "300"});
    Window game_window = 0;
    std::istringstream(game.display().xdotool({"search", "--name", "ZORVADIN"})) >> game_window;
    // The size of the literal includes its terminating null, so it is 8, the length of "DISPLAY=".
    // What remains is the display's name.
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(
        XOpenDisplay(game.display().variable().substr(sizeof "DISPLAY").c_str()), XCloseDisplay);
    ASSERT_TRUE(display);
    // Placed at x = 500, clear of a game window 400 pixels wide if that one stands at the left
    // edge.
    const Window other =
        XCreateSimpleWindow(display.get(), DefaultRootWindow(display.get()), 500, 0, 64, 48, 0, 0, 0);
    XMapWindow(display.get(), other);
    // xdotool has a connection of its own, so the server must have dealt with the new window
    // before it is asked to focus it.
    XSync(display.get(), False);
    game.xdotool({"windowfocus", "--sync", std::to_string(other)});
    // Losing the focus alone must not raise the hint; only the new game below may.
    EXPECT_FALSE(is_urgent(display.get(), game_window));

    game.lua("start_new_game()");
    game.wait_frames(3);
    EXPECT_TRUE(is_urgent(display.get(), game_window));
    game.lua("step_game()");
    game.wait_until("get_world_state().match_frame > 0 and is_game_frozen() == 1");
    game.wait_frames(3);
    // The other window still has the focus, so it is the end of the turn that clears the hint.
    EXPECT_FALSE(is_urgent(display.get(), game_window));
}

TEST(Lifetime, ASizeSetByNameWaitsForTheNextWindowAndTheChatCacheIsChosenAtStart) {
    running_game game;
    put_file("profile.zvs", "option width 700\n");
    game.start_free_play({"-chatcache", "1"});
    EXPECT_EQ(game.screenshot().width, 960);
    // The profile's 700 does not show while the first window is open. Switching to fullscreen and
    // back makes a new one, which takes it.
    EXPECT_EQ(game.lua("return get_option('width'), get_option('chatcache')"), "960 3");
    EXPECT_EQ(window_size(game), "960 540");

    game.press("ctrl+Return");
    game.press("ctrl+Return");
    EXPECT_EQ(window_size(game), "700 540");
    EXPECT_EQ(game.screenshot().width, 700);
    game.type_line("/option height 400");
    game.quit();
    // The height was never used by a window in this run, yet it has to be saved like the width.
    EXPECT_THAT(file_bytes("default.cfg"), HasSubstr("width \"700\"\r\nheight \"400\""));
}

TEST(Lifetime, TheSlowFrameRateStepsTwicePerFrame) {
    running_game game;
    game.start_free_play({"-width", "400", "-height", "300"});
    // The draw hook counts frames, and the freeze hook copies the count at the moment the turn
    // ends, since drawing goes on afterwards. `result` is cleared first, so the second round
    // cannot pass on the first one's value.
    game.lua(R"(
        set_event_hook("draw2d", function() drawn = (drawn or 0) + 1 end)
        function drawn_during_turn(rate)
            set_option("framerate", rate)
            drawn, result = 0, nil
            set_event_hook("enter_freeze", function() result = drawn end)
            run_frames(40)
        end)");
    // A turn has 40 steps. At a rate of 30 each drawn frame covers two of them, which makes 20
    // frames; at 60 it is one each, which makes 40. Two frames either way are allowed.
    for (const auto& [rate, frames] : {std::pair(30, 20), std::pair(60, 40)}) {
        game.lua("drawn_during_turn(" + std::to_string(rate) + ")");
        game.wait_until("result");
        EXPECT_NEAR(game.number("result"), frames, 2) << rate;
    }
}

TEST(Lifetime, ItRunsWithDamagedSettingsNoSoundAndNoReplays) {
    running_game game;
    // The good line stands after the bad one, so reading has to go on past the damage for the
    // volume to survive.
    put_file("default.cfg", "\x7f\xfe garbage\nvolume \"33\"\n");
    std::filesystem::remove_all("replay");
    game.start({"gym.zvm"}, {"SDL_AUDIODRIVER=none"});
    EXPECT_THAT(file_bytes("stderr.txt"), HasSubstr("Using mod gym.zvm\n"));
    game.press("Escape");
    EXPECT_EQ(game.number("get_world_state().replay_mode"), 0);
    EXPECT_EQ(game.quit(), 0);
    for (const char* complaint : {"no such key", "Unable to open audio", "No replays found in replay/"}) {
        EXPECT_THAT(game.diagnostics(), HasSubstr(complaint));
    }
    EXPECT_THAT(file_bytes("default.cfg"), HasSubstr("volume \"33\""));

    std::filesystem::remove("default.cfg");
    // A directory of that name can be neither read nor written as a settings file, yet the program
    // must start with a volume of its own and exit normally.
    std::filesystem::create_directory("default.cfg");
    game.start_free_play();
    EXPECT_GT(game.number("get_volume()"), 0);
    EXPECT_EQ(game.quit(), 0);
    EXPECT_THAT(game.diagnostics(), HasSubstr("Unable to open default.cfg"));
}

TEST(Lifetime, AReplayPlaysFromWhereverTheUserStands) {
    running_game game;
    game.start_free_play();
    game.command("set matchframes 77");
    game.command("reset");
    game.command("savereplay mine");
    game.quit();
    std::filesystem::create_directory("elsewhere");
    // Moved out of the replay folder, so the bare name can only be found from the folder the
    // program is started in.
    std::filesystem::rename("replay/mine.rpl", "elsewhere/mine.rpl");

    game.start_in("elsewhere", {"mine.rpl"});
    // The unusual length of 77 shows that the frame count comes from the replay's rules.
    EXPECT_EQ(game.lua("local w = get_world_state() return w.replay_mode, w.game_frame"), "1 77");
}

} // namespace
} // namespace zv::test
