/*
 * Reads and checks the arguments of one call from Lua and counts the results pushed for it. The
 * strict readers raise a Lua error through fail, while the OrZero readers put 0 in place of what
 * is not a number. Arguments and results share one Lua stack, so the argument count is taken on
 * construction, before a result can raise the top. The final result count is what
 * call_api_function returns to Lua.
 */
#include "script/script_call.h"

#include "base/checks.h"
#include "base/colors.h"
#include "base/format.h"
#include "game/state/world_state.h"

#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zv {

namespace {

// Any number that a script gives fits an int. The physics has a narrower limit of its own.
constexpr double largest_number = 2e9;

} // namespace

script_call::script_call(lua_State* state, ScriptEngine& engine, const char* usage)
    : state_(state), engine_(engine), usage_(usage), argument_count_(lua_gettop(state)) {}

// The count is compared first because slots beyond it may already hold results.
bool script_call::has(int n) const {
    return n <= argument_count_ && !lua_isnil(state_, n);
}

// Lua also counts a number as a string here, since it can convert one.
bool script_call::isText(int n) const {
    return lua_isstring(state_, n) != 0;
}

double script_call::checked(double value) const {
    require(is_bounded(value, largest_number));
    return value;
}

// NaN and infinities are refused, but a large finite number is saturated, where number() would
// raise an error.
int script_call::integer(int n) const {
    const double value = luaL_checknumber(state_, n);
    require(std::isfinite(value));
    return saturate_to_int(value);
}

double script_call::number(int n) const {
    return checked(luaL_checknumber(state_, n));
}

std::string_view script_call::text(int n) const {
    return luaL_checkstring(state_, n);
}

dvec3 script_call::vector(int n) const {
    return {number(n), number(n + 1), number(n + 2)};
}

// A string that reads as a number, such as "12", gives that number. One beyond the limit still
// raises an error.
double script_call::numberOrZero(int n) const {
    return checked(lua_tonumber(state_, n));
}

int script_call::integerOrZero(int n) const {
    return saturate_to_int(lua_tonumber(state_, n));
}

vec3 script_call::vectorOrZero(int n) const {
    return to_vec3({numberOrZero(n), numberOrZero(n + 1), numberOrZero(n + 2)});
}

mat34 script_call::rotation(int n) const {
    mat34 elements{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    if (lua_istable(state_, n)) {
        for (std::size_t i = 0; i < elements.size(); ++i) {
            // A table replaces the whole identity, diagonal included: {r0 = 1} gives a 1 followed
            // by eleven zeros.
            elements[i] = checked(script_table_get_number(state_, n, tmp_sprintf("r%zu", i)));
        }
    }
    return elements;
}

int script_call::index(int n, int count, const char* complaint) const {
    const int value = integer(n);
    if (!is_index(value, count)) {
        fail(complaint);
    }
    return value;
}

int script_call::playerIndex(int n, const char* complaint) const {
    // The smaller bound keeps the index below both the players in the game and player_count.
    return index(n, std::min(world.num_players, player_count), complaint);
}

int script_call::jointIndex(int n, const char* complaint) const {
    return index(n, joint_count, complaint);
}

int script_call::bodyIndex(int n, const char* complaint) const {
    return index(n, body_count, complaint);
}

int script_call::handBody(int n) const {
    const int body = integer(n);
    if (!is_hand(body)) {
        fail("invalid hand id");
    }
    return body;
}

int script_call::colorId(int n) const {
    return index(n, color_count, "color index out of range");
}

void script_call::fail(const char* message) const {
    // The "%s" keeps a percent sign in the message from being read as a format.
    luaL_error(state_, "%s", message);
    std::abort(); // luaL_error unwinds, but is not declared as never returning.
}

void script_call::require(bool accepted) const {
    if (!accepted) {
        fail("number out of range");
    }
}

script_table script_call::giveTable() {
    ++result_count_;
    return script_table(state_);
}

std::array<double, 16> script_matrix(const mat34& rotation) {
    // The twelve given elements fill 0 to 11; 12 to 14 stay 0 and the last becomes 1.
    std::array<double, 16> elements{};
    std::ranges::copy(rotation, elements.begin());
    elements.back() = 1;
    return elements;
}

} // namespace zv
