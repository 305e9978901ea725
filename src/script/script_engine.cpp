#include "script/script_engine.h"

#include "base/checks.h"
#include "base/format.h"
#include "base/number_readers.h"
#include "platform/clock.h"
#include "script/api/api.h"
#include "script/constants.h"
#include "script/script_call.h"

#include <lua.hpp>

namespace zv {
namespace {

constexpr std::string_view startup_script = "startup.lua";
constexpr std::size_t longest_script_name = 64;
constexpr std::size_t longest_script_argument = 32;
constexpr int deepest_nesting = 16;
constexpr int instructions_between_checks = 10'000;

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
    engine.raiseIfStopped(state);
    script_call call(state, engine, function.usage);
    invoke_api_function(function, call);
    engine.raiseIfStopped(state);
    return call.resultCount();
}

void register_api(lua_State* state) {
    for (const api_group group : api_groups()) {
        for (const api_function& function : group) {
            lua_pushlightuserdata(state, const_cast<api_function*>(&function));
            lua_pushcclosure(state, call_api_function, 1);
            lua_setglobal(state, function.name);
        }
    }
}

std::string pop_error(lua_State* state) {
    const char* text = lua_tostring(state, -1);
    std::string message = text != nullptr ? text : "(the error is not a text)";
    lua_pop(state, 1);
    return message;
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

ScriptEngine::ScriptEngine(int patience_ms) : patience_ms_(patience_ms), state_(luaL_newstate()) {
    hook_refs_.fill(LUA_NOREF);
    init();
}

ScriptEngine::~ScriptEngine() {
    // Finalizers run as the state closes, when the game that they might call on is going too.
    stop_reason_ = "the game is closing";
}

void ScriptEngine::init() {
    lua_State* state = state_.get();
    lua_setallocf(state, lua_getallocf(state, nullptr), this);
    open_libraries(state);
    register_api(state);
    publish_constants(state);
    loadScript(startup_script);
}

bool ScriptEngine::loadScript(std::string_view line) {
    text_reader reader(line);
    const std::string name(reader.next_word(longest_script_name).value_or(""));
    const std::string argument(reader.next_word(longest_script_argument).value_or(""));
    if (name != startup_script) {
        clearHooks();
        loadScript(startup_script);
    }
    last_load_failed_ = false;
    script_table(state_.get(), LUA_GLOBALSINDEX).set("ARG1", argument);
    last_load_failed_ = !run_file(name);
    return !last_load_failed_;
}

bool ScriptEngine::run_file(const std::string& name) {
    const bool loaded = luaL_loadfile(state_.get(), ("data/script/" + name).c_str()) == 0;
    const std::optional<std::string> error = loaded ? script_pcall({}).error : pop_error(state_.get());
    if (error) {
        print_error("Lua script error in file %s: %s\n", name.c_str(), error->c_str());
    }
    return !error;
}

void ScriptEngine::setHook(hook event, lua_State* caller, int index) {
    int& reference = hook_refs_[static_cast<std::size_t>(event)];
    luaL_unref(caller, LUA_REGISTRYINDEX, reference);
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
    lua_rawgeti(state_.get(), LUA_REGISTRYINDEX, reference);
    const call_outcome outcome = script_pcall(arguments);
    report(outcome.error);
    return outcome.answer;
}

void ScriptEngine::callRemoveHooks(std::string_view name) {
    report(call_global("remove_hooks", {name}).error);
}

void ScriptEngine::announce(int kind, std::string_view text) {
    if (const auto error = call_global("announce_callback", {kind, text}).error) {
        print_error("error running function `announce_callback': %s\n", error->c_str());
    }
}

void ScriptEngine::raiseIfStopped(lua_State* caller) const {
    if (stop_reason_ != nullptr) {
        luaL_error(caller, "%s", stop_reason_);
    }
}

void ScriptEngine::watch_time(lua_State* caller, lua_Debug*) {
    ScriptEngine& engine = engine_of(caller);
    if (engine.stop_reason_ == nullptr && ticks_ms() > engine.deadline_) {
        engine.stop_reason_ = "the script has run for too long";
    }
    // A script that is being stopped fails at every instruction, so that its own pcall cannot save it.
    const int interval = engine.stop_reason_ != nullptr ? 1 : instructions_between_checks;
    lua_sethook(caller, watch_time, LUA_MASKCOUNT, interval);
    engine.raiseIfStopped(caller);
}

// Calls and pops the function on top of the stack.
ScriptEngine::call_outcome ScriptEngine::script_pcall(script_arguments arguments) {
    lua_State* state = state_.get();
    if (depth_ == 0) {
        deadline_ = ticks_ms() + patience_ms_;
        lua_sethook(state, watch_time, LUA_MASKCOUNT, instructions_between_checks);
    } else if (depth_ == deepest_nesting) {
        stop_reason_ = "scripts and hooks call each other without end";
        lua_pop(state, 1);
        return {.error = stop_reason_};
    }
    for (const auto& argument : arguments) {
        std::visit([state](auto value) { script_push(state, value); }, argument);
    }

    ++depth_;
    const int status = lua_pcall(state, static_cast<int>(arguments.size()), 1, 0);
    if (--depth_ == 0) {
        stop_reason_ = nullptr;
    }
    if (status != 0) {
        return {.error = pop_error(state)};
    }
    const bool answer = saturate_to_int(lua_tonumber(state, -1)) != 0;
    lua_pop(state, 1);
    return {.answer = answer};
}

ScriptEngine::call_outcome ScriptEngine::call_global(const char* name, script_arguments arguments) {
    // Raw, because nothing here could catch an error from a metamethod of the globals.
    lua_pushstring(state_.get(), name);
    lua_rawget(state_.get(), LUA_GLOBALSINDEX);
    return script_pcall(arguments);
}

} // namespace zv
