/*
 * Owns the Lua interpreter and runs scripts, hooks and named global functions under limits on
 * time, memory and nesting. Those calls go through script_pcall, which counts the depth, catches
 * Lua errors and reads the answer. When the time or the nesting runs out, stop_reason_ is set;
 * from then on watchTime and the game's own functions raise errors until the outermost call has
 * returned and leaveOutermostCall clears it. The allocator refuses memory only while depth_ is
 * above 0. In the other direction, call_api_function is the one entry from Lua into the registered
 * functions.
 */
#include "script/script_engine.h"

#include "base/checks.h"
#include "base/format.h"
#include "base/number_readers.h"
#include "platform/clock.h"
#include "script/api/api.h"
#include "script/constants.h"
#include "script/script_call.h"

#include <lua.hpp>

#include <cstdlib>
#include <utility>

namespace zv {

namespace {

constexpr std::string_view startup_script = "startup.lua";
constexpr std::size_t longest_script_name = 64;
constexpr std::size_t longest_script_argument = 32;
// 256 MiB, or 268,435,456 bytes.
constexpr std::size_t memory_limit = 256U << 20;
// Sixteen calls may be open at once; the seventeenth is refused.
constexpr int deepest_nesting = 16;
constexpr int instructions_between_checks = 10'000;

// Lua 5.1 expects these openers to be called through Lua with the library's name as argument, not
// directly from C. The debug library is not opened; its sethook would let a script replace the
// count hook that watchTime needs.
void open_libraries(lua_State* state) {
    constexpr luaL_Reg libraries[] = {
        {"", luaopen_base},
        {LUA_MATHLIBNAME, luaopen_math},
        {LUA_STRLIBNAME, luaopen_string},
        {LUA_TABLIBNAME, luaopen_table},
        {LUA_IOLIBNAME, luaopen_io},
    };
    for (const luaL_Reg& library : libraries) {
        lua_pushcfunction(state, library.func);
        lua_pushstring(state, library.name);
        lua_call(state, 1, 0);
    }
}

// The engine travels with the state as its allocator's context, where no script can reach it.
ScriptEngine& engine_of(lua_State* state) {
    void* engine = nullptr;
    lua_getallocf(state, &engine);
    return *static_cast<ScriptEngine*>(engine);
}

int call_api_function(lua_State* state) {
    const auto& function = *static_cast<const api_function*>(lua_touserdata(state, lua_upvalueindex(1)));
    ScriptEngine& engine = engine_of(state);
    // The check comes before and after the call. The first keeps a script that is being stopped
    // from acting on the game; the second catches a stop that came up in scripts run by the
    // function itself.
    engine.raiseIfStopped(state);
    script_call call(state, engine, function.usage);
    invoke_api_function(function, call);
    engine.raiseIfStopped(state);
    return call.resultCount();
}

void register_api(lua_State* state) {
    for (const api_group group : api_groups()) {
        for (const api_function& function : group) {
            // The const_cast is there only because Lua takes a plain void pointer;
            // call_api_function reads the row as const again.
            lua_pushlightuserdata(state, const_cast<api_function*>(&function));
            lua_pushcclosure(state, call_api_function, 1);
            lua_setglobal(state, function.name);
        }
    }
}

std::string pop_error(lua_State* state) {
    // lua_isstring would accept a number too, and lua_tostring would then convert it in place,
    // which allocates and can raise an error outside protection. The text is copied before the
    // pop, after which Lua may collect it.
    const bool is_text = lua_type(state, -1) == LUA_TSTRING;
    std::string message = is_text ? lua_tostring(state, -1) : "(the error is not a text)";
    lua_pop(state, 1);
    return message;
}

// Runs `work` and gives the Lua error that ended it, if any. Even pushing a text can raise one, from a
// finalizer, and an error that nothing catches ends the program.
template <typename Work>
std::optional<std::string> run_protected(lua_State* state, Work work) {
    // A lua_CFunction cannot capture, so the work travels as the light userdata that lua_cpcall
    // passes as argument 1.
    const lua_CFunction run = [](lua_State* inner) {
        (*static_cast<Work*>(lua_touserdata(inner, 1)))();
        return 0;
    };
    return lua_cpcall(state, run, &work) == 0 ? std::nullopt : std::optional(pop_error(state));
}

void report(const std::optional<std::string>& error) {
    if (error) {
        print_error("Lua script error: %s\n", error->c_str());
    }
}

} // namespace

void ScriptEngine::state_closer::operator()(lua_State* state) const {
    lua_close(state);
}

// lua_newstate already calls allocate with this engine, so the counters must be set by then. For
// that reason state_ is declared last, which also has it destroyed first, while lua_close can
// still use them.
ScriptEngine::ScriptEngine(int patience_ms)
    : patience_ms_(patience_ms), state_(lua_newstate(allocate, this)) {
    hook_refs_.fill(LUA_NOREF);
    init();
}

ScriptEngine::~ScriptEngine() {
    // Finalizers run as the state closes, when the game that they might call on is going too.
    stop_reason_ = "the game is closing";
}

// Calls the function that `push_function` puts on the stack.
template <typename PushFunction>
ScriptEngine::call_outcome ScriptEngine::script_pcall(const PushFunction& push_function,
                                                      script_arguments arguments) {
    lua_State* state = state_.get();
    // Only the outermost call sets the deadline, and nested calls share it. With a patience of
    // 10,000 ms, a script started at 5,000 has until 15,000, and a hook that it sets off at 12,000
    // gets the remaining 3,000. Setting the Lua hook again also undoes the interval of 1 that a
    // stopped script leaves behind.
    if (depth_ == 0) {
        deadline_ = ticks_ms() + patience_ms_;
        lua_sethook(state, watchTime, LUA_MASKCOUNT, instructions_between_checks);
    } else if (depth_ == deepest_nesting) {
        // Setting the reason stops the outer scripts as well, not just this call.
        stop_reason_ = "scripts and hooks call each other without end";
        return {.error = stop_reason_};
    }

    call_outcome outcome;
    ++depth_;
    outcome.error = run_protected(state, [&] {
        // Pushing happens inside the protected work because it can allocate and so raise an error.
        push_function(state);
        for (const auto& argument : arguments) {
            std::visit([state](auto value) { script_push(state, value); }, argument);
        }
        lua_call(state, static_cast<int>(arguments.size()), 1);
        // Asking for one result makes a missing one nil, which reads as 0. So does a boolean: a
        // hook has to return a number such as 1, not true, to use an event up.
        outcome.answer = saturate_to_int(lua_tonumber(state, -1)) != 0;
    });
    if (--depth_ == 0) {
        leaveOutermostCall();
    }
    return outcome;
}

void ScriptEngine::leaveOutermostCall() {
    stop_reason_ = nullptr;
    // Lua collects garbage as its memory grows, which at the limit it cannot.
    if (std::exchange(memory_refused_, false)) {
        // Depth is 0 by now, so this collection is not refused memory.
        report(run_protected(state_.get(), [this] { lua_gc(state_.get(), LUA_GCCOLLECT, 0); }));
    }
}

// The startup script comes last because it may use the libraries, functions and constants set up
// before it.
void ScriptEngine::init() {
    lua_State* state = state_.get();
    open_libraries(state);
    register_api(state);
    publish_constants(state);
    loadScript(startup_script);
}

bool ScriptEngine::loadScript(std::string_view line) {
    // "tutorial.lua easy" runs tutorial.lua with ARG1 set to "easy". Without a second word ARG1
    // becomes empty, so no earlier value remains.
    text_reader reader(line);
    const std::string name(reader.next_word(longest_script_name).value_or(""));
    const std::string argument(reader.next_word(longest_script_argument).value_or(""));
    if (name != startup_script) {
        clearHooks();
        // The recursion ends here, since this name is the startup script itself. Its result is not
        // used: the requested script runs even if startup.lua fails.
        loadScript(startup_script);
    }

    // The nested startup load may have set this.
    last_error_ = false;
    const auto push_file = [&](lua_State* state) {
        script_table(state, LUA_GLOBALSINDEX).set("ARG1", argument);
        if (luaL_loadfile(state, ("data/script/" + name).c_str()) != 0) {
            // luaL_loadfile has left its message on the stack, and raising it makes a missing file
            // or a syntax error arrive like an error at run time.
            lua_error(state);
        }
    };
    const std::optional<std::string> error = script_pcall(push_file, {}).error;
    if (error) {
        print_error("Lua script error in file %s: %s\n", name.c_str(), error->c_str());
    }
    last_error_ = error.has_value();
    return !last_error_;
}

void ScriptEngine::setHook(hook event, lua_State* caller, int index) {
    int& reference = hook_refs_[static_cast<std::size_t>(event)];
    luaL_unref(caller, LUA_REGISTRYINDEX, reference);
    // The slot is emptied before luaL_ref, which can raise an error when memory runs out;
    // otherwise it would keep a reference that has been released.
    reference = LUA_NOREF;
    if (lua_isfunction(caller, index)) {
        lua_pushvalue(caller, index);
        reference = luaL_ref(caller, LUA_REGISTRYINDEX);
    }
}

void ScriptEngine::clearHooks() {
    for (int& reference : hook_refs_) {
        luaL_unref(state_.get(), LUA_REGISTRYINDEX, reference);
        reference = LUA_NOREF;
    }
}

bool ScriptEngine::fire(hook event, script_arguments arguments) {
    const int reference = hook_refs_[static_cast<std::size_t>(event)];
    if (reference == LUA_NOREF || stop_reason_ != nullptr) {
        return false;
    }
    // The function is on the stack while it runs, so a hook may replace or remove itself.
    const auto push_hook = [reference](lua_State* state) {
        lua_rawgeti(state, LUA_REGISTRYINDEX, reference);
    };
    const call_outcome outcome = script_pcall(push_hook, arguments);
    report(outcome.error);
    return outcome.answer;
}

void ScriptEngine::callRemoveHooks(std::string_view name) {
    report(callGlobal("remove_hooks", {name}).error);
}

void ScriptEngine::announce(int kind, std::string_view text) {
    if (const auto error = callGlobal("announce_callback", {kind, text}).error) {
        print_error("error running function `announce_callback': %s\n", error->c_str());
    }
}

void ScriptEngine::raiseIfStopped(lua_State* caller) const {
    if (stop_reason_ != nullptr) {
        luaL_error(caller, "%s", stop_reason_);
    }
}

// Only a running script is refused memory, so that the engine can still tidy up after it.
void* ScriptEngine::allocate(void* engine, void* block, std::size_t old_size, std::size_t new_size) {
    ScriptEngine& self = *static_cast<ScriptEngine*>(engine);
    // Growing a block from 40 to 64 bytes with 100 in use wants 124.
    const std::size_t wanted = self.memory_used_ - old_size + new_size;
    if (self.depth_ > 0 && new_size > old_size && wanted > memory_limit) {
        self.memory_refused_ = true;
        return nullptr;
    }
    void* resized = nullptr;
    if (new_size == 0) {
        std::free(block);
    } else {
        resized = std::realloc(block, new_size);
    }
    // A failed realloc leaves the old block in place, so the count must stay as it was.
    if (new_size == 0 || resized != nullptr) {
        self.memory_used_ = wanted;
    }
    return resized;
}

void ScriptEngine::watchTime(lua_State* caller, lua_Debug*) {
    ScriptEngine& engine = engine_of(caller);
    if (engine.stop_reason_ == nullptr && ticks_ms() > engine.deadline_) {
        engine.stop_reason_ = "the script has run for too long";
    }
    // A script that is being stopped fails at every instruction, so that its own pcall cannot save it.
    const int interval = engine.stop_reason_ != nullptr ? 1 : instructions_between_checks;
    // Each coroutine has a count hook of its own, so the interval is set on the thread that is
    // running. Once no stop is pending, this also brings back the normal interval.
    lua_sethook(caller, watchTime, LUA_MASKCOUNT, interval);
    engine.raiseIfStopped(caller);
}

// If the global is missing, nil is called, which comes back as an ordinary error in the outcome.
ScriptEngine::call_outcome ScriptEngine::callGlobal(const char* name, script_arguments arguments) {
    return script_pcall([name](lua_State* state) { lua_getglobal(state, name); }, arguments);
}

} // namespace zv
