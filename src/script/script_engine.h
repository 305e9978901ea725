#pragma once

#include "script/hooks.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct lua_State;
struct lua_Debug;

namespace zv {

// What the game hands to a Lua function.
using script_arguments = std::initializer_list<std::variant<int, std::string_view>>;

// The one Lua interpreter, with the game's functions in it. Main thread only.
//
// A script's mistake is reported on standard error and never ends the game: that includes hooks that fire
// each other without end, and a loop that does not let the game go on or that eats all memory.
class ScriptEngine {
public:
    // Runs startup.lua. A script that keeps the game waiting for longer than `patience_ms` is stopped.
    explicit ScriptEngine(int patience_ms = 10'000);
    ~ScriptEngine();

    // Runs a file of data/script; the line is its name and, optionally, one word for ARG1. Any script but
    // startup.lua starts from the hooks that startup.lua sets. False, with a diagnostic, when it fails.
    bool loadScript(std::string_view line);

    // Whether the last loadScript failed.
    bool lastLoadFailed() const { return last_error_; }

    // Makes the value at this stack index the event's hook; anything but a function removes the hook.
    void setHook(hook event, lua_State* caller, int index);
    void clearHooks();

    // Calls the event's hook, if it has one; true when that returns a number other than 0.
    bool fire(hook event, script_arguments arguments);

    // The game's events, for the hooks of `script_engine`; without an engine they do nothing. True means
    // that a script has used the event up, and that the game leaves it alone.
    static void fireNewGame();
    static void fireNewMpGame();
    static void fireEnterFrame();
    static void fireEndGame(int result_code);
    static void fireLeaveGame();
    static void fireEnterFreeze();
    static void fireExitFreeze();
    static bool fireKey(int key, bool down);
    static bool fireMouseButton(int button, bool down, int x, int y);
    static bool fireMouseMove(int x, int y);
    static void firePlayerSelect(int player);
    static void fireJointSelect(int player, int joint);
    static void fireBodySelect(int player, int body);
    static void fireDraw2d();
    static void fireDraw3d();
    static void firePlay();
    static bool fireCamera();
    static bool fireConsole(std::u16string_view text, int type);

    // Call the scripts' own remove_hooks and announce_callback.
    void callRemoveHooks(std::string_view name);
    void announce(int kind, std::string_view text);

    // Raises a Lua error while the scripts now running are being stopped.
    void raiseIfStopped(lua_State* caller) const;

private:
    struct state_closer {
        void operator()(lua_State* state) const;
    };

    struct call_outcome {
        std::optional<std::string> error;
        bool answer = false;
    };

    static void* allocate(void* engine, void* block, std::size_t old_size, std::size_t new_size);
    static void watchTime(lua_State* caller, lua_Debug* event);

    void init();
    void leaveOutermostCall();
    call_outcome callGlobal(const char* name, script_arguments arguments);
    template <typename PushFunction>
    call_outcome script_pcall(const PushFunction& push_function, script_arguments arguments);

    std::array<int, hook_names.size()> hook_refs_;
    bool last_error_ = false;
    int patience_ms_;
    int depth_ = 0; // calls into Lua that have not returned yet
    std::int64_t deadline_ = 0;
    const char* stop_reason_ = nullptr; // holds until the outermost call has returned
    std::size_t memory_used_ = 0;
    bool memory_refused_ = false;
    std::unique_ptr<lua_State, state_closer> state_;
};

// Null before start-up has made it, and once shutdown has begun.
inline std::unique_ptr<ScriptEngine> script_engine;

} // namespace zv
