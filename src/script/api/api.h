#pragma once

// The functions that scripts can call: one row each, in tables by topic. docs/scripting.md describes them.

#include "script/script_call.h"

#include <array>
#include <span>

namespace zv {

// How many arguments a function takes.
struct arity {
    int least = 0;
    // When set, the only counts that will do are `least` and this one.
    int only_other = -1;
};

constexpr arity at_least(int count) {
    return {count};
}

constexpr arity exactly(int count) {
    return {count, count};
}

constexpr arity either(int count, int other) {
    return {count, other};
}

// What has to be there. The start-up script runs before the world is built and the window is open.
enum class needs { nothing, world, window };

struct api_function {
    const char* name;
    void (*handler)(script_call& call);
    needs need = needs::nothing;
    arity arguments = {};
    // The error for a wrong number of arguments.
    const char* usage = "";
};

using api_group = std::span<const api_function>;

api_group game_api();
api_group query_api();
api_group fighter_api();
api_group object_api();
api_group camera_api();
api_group drawing_api();
api_group looks_api();
api_group chat_api();
api_group system_api();

// All of the above.
std::array<api_group, 9> api_groups();

// Checks what the row asks for, and runs its handler.
void invoke_api_function(const api_function& function, script_call& call);

// The handler of a function that only calls one of the game's.
template <auto action>
void calls(script_call&) {
    action();
}

// The handler of a function that only returns what one of the game's does.
template <auto query>
void returns(script_call& call) {
    call.give(query());
}

// The handler of a function that always returns the same.
template <int value>
void returns_constant(script_call& call) {
    call.give(value);
}

// The handler of a function that is only there so that scripts may call it.
inline void does_nothing(script_call&) {}

} // namespace zv
