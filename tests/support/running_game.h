#pragma once

#include "support/child_process.h"
#include "support/scratch_folder.h"
#include "support/virtual_display.h"

#include <memory>
#include <string>
#include <vector>

namespace zv::test {

struct frame_watch;

// The real program in a fresh copy of the game folder, which is also the test's working folder, on a
// display of its own with the window at the top-left corner.
//
// Every input call returns once the game has handled the input and shown the result. A call throws, with the
// game's diagnostics, when the game has died or does not answer.
class running_game {
public:
    enum mouse_button { left = 1, middle, right, wheel_up, wheel_down };

    // Makes the folder, where the test may add files before start().
    running_game();
    // Quits a game that still runs, and fails the test unless it ends cleanly and left no GL error.
    ~running_game();

    // Starts the program, again after a quit, and waits for its first frames. A new user sees the Login
    // panel. `environment` holds NAME=value additions.
    void start(const std::vector<std::string>& arguments = {},
               const std::vector<std::string>& environment = {});

    // As start(), from another working folder.
    void start_in(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                  const std::vector<std::string>& environment = {});

    // As start(), then leaves the first screen for a new free-play match.
    void start_free_play(const std::vector<std::string>& arguments = {},
                         const std::vector<std::string>& environment = {});

    // Asks the program to quit, as the window's close button does, and returns its exit code.
    int quit();
    int wait_for_exit();

    // Presses and releases a key, by its X name: "space", "Escape", "ctrl+n".
    void press(const std::string& key);
    void type(const std::string& text);
    void move_mouse(int x, int y);
    void click(int x, int y, mouse_button button = left);
    // Any other xdotool command.
    void xdotool(const std::vector<std::string>& arguments);

    // Types a line into the chat bar of the game view and sends it.
    void type_line(const std::string& line);

    // Runs Lua in the game and returns the results, separated by blanks. Scripts only run on screens with the
    // match behind them: not on Login, Setup, Replays, Scripts, Save Replay or the room browser.
    std::string lua(const std::string& chunk);
    double number(const std::string& expression);
    // Waits until the Lua expression is true.
    void wait_until(const std::string& expression);
    // Runs a console command through Lua.
    void command(const std::string& line);

    void wait_frames(int count);
    screen_picture screenshot();

    // Everything printed to the message log, a line each, and to standard error.
    std::string messages() const;
    std::string diagnostics() const;

    pid_t process_id() const { return program_->id(); }
    const virtual_display& display() const { return display_; }

private:
    template <typename Condition>
    void await(const std::string& what, Condition condition);
    std::string window();

    scratch_folder folder_;
    virtual_display display_;
    std::shared_ptr<frame_watch> watch_;
    std::unique_ptr<child_process> program_;
    int requests_ = 0;
};

} // namespace zv::test
