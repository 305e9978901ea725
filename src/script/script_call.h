#pragma once

#include "base/matrix.h"
#include "base/vector.h"
#include "script/script_table.h"

#include <array>
#include <string_view>

namespace zv {

class ScriptEngine;

// One call from Lua into the game: its arguments, counted from 1, and its results.
// This is where a script's values are checked; a reader that does not like its argument raises a Lua error.
class script_call {
public:
    script_call(lua_State* state, ScriptEngine& engine, const char* usage);

    lua_State* state() const { return state_; }
    ScriptEngine& engine() const { return engine_; }
    int argumentCount() const { return argument_count_; }
    int resultCount() const { return result_count_; }

    // Whether the argument is given and is not nil.
    bool has(int n) const;
    bool isText(int n) const;

    int integer(int n) const;
    double number(int n) const;
    float real(int n) const { return static_cast<float>(number(n)); }
    std::string_view text(int n) const;

    // Three numbers, from argument n on.
    dvec3 vector(int n) const;

    // These take whatever is not a number for 0.
    double numberOrZero(int n) const;
    int integerOrZero(int n) const;
    vec3 vectorOrZero(int n) const;

    // The fields r0 to r11 of a table, missing ones being 0; no rotation when the argument is no table.
    mat34 rotation(int n) const;

    // An integer from 0 to count - 1, else the complaint is raised.
    int index(int n, int count, const char* complaint) const;
    int playerIndex(int n, const char* complaint = "player index out of range") const;
    int jointIndex(int n, const char* complaint = "joint index out of range") const;
    int bodyIndex(int n, const char* complaint = "body index out of range") const;

    // The body of one of the two hands.
    int handBody(int n) const;
    int colorId(int n) const;

    [[noreturn]] void fail(const char* message) const;
    [[noreturn]] void failWithUsage() const { fail(usage_); }

    // Fails unless the physics has accepted a value.
    void require(bool accepted) const;

    // Adds results.
    template <typename... Values>
    void give(const Values&... values) {
        (script_push(state_, values), ...);
        result_count_ += sizeof...(values);
    }

    void giveXyz(dvec3 v) { give(v.x, v.y, v.z); }
    script_table giveTable();

private:
    double checked(double value) const;

    lua_State* state_;
    ScriptEngine& engine_;
    const char* usage_;
    int argument_count_;
    int result_count_ = 0;
};

// A 3 by 4 rotation with a fourth row of 0, 0, 0, 1, as scripts get it.
std::array<double, 16> script_matrix(const mat34& rotation);

} // namespace zv
