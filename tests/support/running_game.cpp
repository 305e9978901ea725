/*
 * Drives the real game from a test over three channels: X input through xdotool, a frame counter
 * in shared memory, and Lua chunks exchanged as files under probe/. The constructor puts the probe
 * script ahead of the start-up script, start_in() launches the program, and from then on input,
 * lua() and wait_frames() go through await(), which polls until its condition holds, the game ends
 * or the wait gives up. File names such as probe/1.lua are relative, so the working folder must be
 * the scratch folder whenever these methods run.
 */
#include "support/running_game.h"

#include "support/preload/frame_watch.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sstream>
#include <stdexcept>
#include <sys/mman.h>
#include <unistd.h>

namespace zv::test {

namespace fs = std::filesystem;

namespace {

// Input may just miss a frame's events; the next frame handles it, and the one after shows the result.
constexpr int frames_to_settle = 3;

// Goes before the start-up script. It rides on the camera and console hooks, and keeps them for other
// scripts.
constexpr std::string_view probe = R"(
probe = probe or {set_event_hook = set_event_hook, request = 1}
probe.hooks = {}
function set_event_hook(...)
    local name, hook = ...
    if name == "camera" or name == "console" then probe.hooks[name] = hook else probe.set_event_hook(...) end
end
function probe.write(path, mode, text)
    local file = io.open(path, mode)
    file:write(text)
    file:close()
end
function probe.answer(path, ok, ...)
    local words = {}
    for i = 1, select("#", ...) do words[i] = tostring((select(i, ...))) end
    probe.write(path, "w", (ok and "+" or "-") .. table.concat(words, " ") .. "\4")
end
probe.set_event_hook("camera", function()
    local name = "probe/" .. probe.request
    local file = io.open(name .. ".lua")
    if file then
        local chunk, problem = loadstring(file:read("*a"))
        file:close()
        probe.request = probe.request + 1
        probe.answer(name .. ".txt", pcall(chunk or function() error(problem) end))
    end
    return probe.hooks.camera and probe.hooks.camera() or 0
end)
probe.set_event_hook("console", function(text, kind)
    probe.write("probe/messages.txt", "a", text .. "\n")
    return probe.hooks.console and probe.hooks.console(text, kind) or 0
end)
)";

// Must stay equal to the "\4" that probe.answer appends, or lua() waits in vain.
constexpr char end_of_answer = '\4';

std::shared_ptr<frame_watch> map_watch(const fs::path& path) {
    // The file needs its full size first, since touching a mapping beyond the end of its file
    // raises SIGBUS. The zeros start the count at 0 and the error at GL_NO_ERROR.
    put_file(path, std::string(sizeof(frame_watch), '\0'));
    const int file = open(path.c_str(), O_RDWR);
    void* memory = mmap(nullptr, sizeof(frame_watch), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    // A mapping outlives the descriptor that it was made from.
    close(file);
    // The shared_ptr keeps this deleter from here on, which is why the header can do with a mere
    // declaration of frame_watch.
    return {static_cast<frame_watch*>(memory), [](frame_watch* watch) { munmap(watch, sizeof *watch); }};
}

} // namespace

// The order of the members matters: folder_ has already changed the working folder when
// map_watch() gets its relative name.
running_game::running_game()
    : folder_(scratch_folder::contents::game_data), display_(folder_.path()),
      watch_(map_watch("frame_watch.bin")) {
    fs::copy_file(ZORVADIN_PROGRAM, "zorvadin");
    const fs::path startup = "data/script/startup.lua";
    // The probe must run first, so that its own set_event_hook is in place when the start-up
    // script registers hooks.
    put_file(startup, std::string(probe) + file_bytes(startup));
}

running_game::~running_game() {
    if (program_) {
        // An exception that left the destructor would end the whole test program, so it becomes a
        // test failure.
        try {
            EXPECT_EQ(quit(), 0);
        } catch (const std::runtime_error& error) {
            ADD_FAILURE() << error.what();
        }
    }
    EXPECT_EQ(watch_->gl_error, 0u) << "a frame left a GL error";
    // The logs lie in the scratch folder, which folder_ removes only after this body.
    if (testing::Test::HasFailure()) {
        std::cerr << "The game's diagnostics:\n" << diagnostics() << "Its messages:\n" << messages();
    }
}

// The condition is tested before the exit code, and its result is kept in `holds`. So a condition
// that the game's end fulfils still succeeds, while an end without it stops the wait at once and
// throws.
template <typename Condition>
void running_game::await(const std::string& what, Condition condition) {
    bool holds = false;
    if (!eventually([&] { return (holds = condition()) || program_->exit_code(); }) || !holds) {
        const char* reason = program_->exit_code() ? "the game ended" : "gave up";
        throw std::runtime_error(reason + (" while waiting for " + what) + "\n" + diagnostics());
    }
}

void running_game::start(const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment) {
    start_in(".", arguments, environment);
}

void running_game::start_in(const fs::path& folder, const std::vector<std::string>& arguments,
                            const std::vector<std::string>& environment) {
    // A new game counts its requests from 1 again. A chunk left from the last run would be
    // executed, and an old answer taken for a new one, so files and counter start over together.
    fs::remove_all("probe");
    fs::create_directory("probe");
    requests_ = 0;

    // The paths are absolute because the program may start in another folder.
    std::vector<std::string> words = {folder_.path() / "zorvadin"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<std::string> variables = {
        display_.variable(),
        "LC_ALL=C.UTF-8",
        "SDL_AUDIODRIVER=dummy",
        "SDL_VIDEO_WINDOW_POS=0,0",
        "LP_NUM_THREADS=2",
        "ASAN_OPTIONS=verify_asan_link_order=0",
        "LD_PRELOAD=" ZORVADIN_FRAME_WATCH,
        frame_watch_variable + ("=" + (folder_.path() / "frame_watch.bin").string()),
    };
    variables.insert(variables.end(), environment.begin(), environment.end());
    // The child inherits the working folder of the moment it starts. The test goes back right
    // after, as its relative file names need.
    fs::current_path(folder);
    program_ = std::make_unique<child_process>(words, variables, folder_.path() / "launch.txt");
    fs::current_path(folder_.path());

    wait_frames(frames_to_settle);
    // The window that has the focus gets the keys, so this comes before any other input.
    xdotool({"windowfocus", "--sync", window(), "mousemove", "1", "1"});
}

void running_game::start_free_play(const std::vector<std::string>& arguments,
                                   const std::vector<std::string>& environment) {
    start(arguments, environment);
    press("Escape");
    // Escape closes the Login panel, but from the other first screens it leads to the main menu.
    lua("open_menu(1)");
    // lua() returns as soon as the chunk has run, so the frames that show its effect still have to
    // pass.
    wait_frames(frames_to_settle);
}

// SDL turns SIGTERM into its quit event. A game that has already ended gets no signal, and its
// exit code is returned all the same.
int running_game::quit() {
    if (!program_->exit_code()) {
        kill(program_->id(), SIGTERM);
    }
    return wait_for_exit();
}

int running_game::wait_for_exit() {
    const int exit_code = program_->wait();
    // An empty program_ tells the destructor that nothing is left to quit. Until the next start,
    // calls that use program_ must not be made.
    program_.reset();
    return exit_code;
}

std::string running_game::window() {
    std::string id;
    // Reads up to the first white space, so only the first id counts when several windows match.
    std::istringstream(display_.xdotool({"search", "--sync", "--name", "ZORVADIN"})) >> id;
    return id;
}

// The target is taken after xdotool returns: with 100 frames shown by then, the call waits for
// frame 103. Only exit code 0 passes for an end that the input caused; any other makes await()
// throw.
void running_game::xdotool(const std::vector<std::string>& arguments) {
    display_.xdotool(arguments);
    // The input may be what ends the game.
    const long target = watch_->frames + frames_to_settle;
    await("input to be handled", [&] { return watch_->frames >= target || program_->exit_code() == 0; });
}

void running_game::press(const std::string& key) {
    // The game acts on the release, so a modifier must outlast the key.
    const std::size_t plus = key.find('+', 1);
    // The search starts at index 1, so that "+" alone remains a key.
    if (plus == std::string::npos) {
        xdotool({"key", key});
    } else {
        // "ctrl+n" splits at 4 into "ctrl" and "n".
        const std::string modifier = key.substr(0, plus);
        xdotool({"keydown", modifier, "key", key.substr(plus + 1), "keyup", modifier});
    }
}

void running_game::type(const std::string& text) {
    // Any faster, and SDL takes a doubled letter for a key that repeats.
    xdotool({"type", "--delay", "14", "--", text});
}

void running_game::move_mouse(int x, int y) {
    xdotool({"mousemove", std::to_string(x), std::to_string(y)});
}

// The values of mouse_button are X button numbers, left being 1 and wheel_up 4. The move waits for
// its own frames, so the game knows the new position before the button goes down.
void running_game::click(int x, int y, mouse_button button) {
    move_mouse(x, y);
    xdotool({"click", std::to_string(button)});
}

void running_game::type_line(const std::string& line) {
    press("Return");
    type(line);
    press("Return");
}

// The request number must keep in step with probe.request in the game, which looks for one file at
// a time.
std::string running_game::lua(const std::string& chunk) {
    const std::string name = "probe/" + std::to_string(++requests_);
    // The game may look at any frame, so the chunk is written under another name and renamed when
    // whole.
    put_file(name + ".new", chunk);
    fs::rename(name + ".new", name + ".lua");

    std::string answer;
    // The answer appears under its final name while still being written; only the end mark shows
    // that it is complete.
    await(chunk, [&] { return (answer = file_bytes(name + ".txt")).ends_with(end_of_answer); });
    // Drops the sign and the end mark: "+42\4" has 4 characters, and the 2 from index 1 are "42".
    // After "-" the text is the Lua error.
    const std::string results = answer.substr(1, answer.size() - 2);
    if (answer.front() != '+') {
        throw std::runtime_error(chunk + ": " + results);
    }
    return results;
}

double running_game::number(const std::string& expression) {
    return std::stod(lua("return " + expression));
}

// Every poll is a request of its own. The double `not` turns any value into true or false, and in
// Lua even 0 counts as true. An expression that raises an error ends the wait with an exception.
void running_game::wait_until(const std::string& expression) {
    await(expression, [&] { return lua("return not not (" + expression + ")") == "true"; });
}

// The long brackets spare quotes and backslashes any escaping, but the line must not contain
// "]==]".
void running_game::command(const std::string& line) {
    lua("run_cmd([==[" + line + "]==])");
}

// Unlike in xdotool(), even a clean end of the game makes this throw.
void running_game::wait_frames(int count) {
    const long target = watch_->frames + count;
    await("frames", [&] { return watch_->frames >= target; });
}

screen_picture running_game::screenshot() {
    wait_frames(frames_to_settle);
    const std::string geometry = display_.xdotool({"getwindowgeometry", "--shell", window()});
    // With "WIDTH=800" in the output, the text after the name starts with 800, and stoi stops at
    // the line's end.
    const auto field = [&](const std::string& name) {
        return std::stoi(geometry.substr(geometry.find(name) + name.size()));
    };
    // The grab starts at the display's top-left corner, where SDL_VIDEO_WINDOW_POS put the window.
    return display_.grab(field("WIDTH="), field("HEIGHT="));
}

std::string running_game::messages() const {
    return file_bytes("probe/messages.txt");
}

std::string running_game::diagnostics() const {
    return file_bytes("launch.txt") + file_bytes("stderr.txt");
}

} // namespace zv::test
