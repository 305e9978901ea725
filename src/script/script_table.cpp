/*
 * Pushes C++ values onto the Lua stack and reads and writes table fields.
 */
#include "script/script_table.h"

#include <lua.hpp>

namespace zv {

void script_push(lua_State* state, bool value) {
    lua_pushboolean(state, value);
}

void script_push(lua_State* state, int value) {
    lua_pushinteger(state, value);
}

void script_push(lua_State* state, double value) {
    lua_pushnumber(state, value);
}

// Without this overload a literal would go to the bool one, as a pointer converts to bool before
// it converts to a string_view.
void script_push(lua_State* state, const char* value) {
    lua_pushstring(state, value);
}

void script_push(lua_State* state, std::string_view value) {
    lua_pushlstring(state, value.empty() ? "" : value.data(), value.size());
}

void script_push(lua_State* state, dvec3 value) {
    // The constructor leaves the new table on the stack, and that is the pushed value.
    script_table(state).set("x", value.x).set("y", value.y).set("z", value.z);
}

double script_table_get_number(lua_State* state, int index, const char* key) {
    lua_getfield(state, index, key);
    const double value = lua_tonumber(state, -1);
    lua_pop(state, 1);
    return value;
}

script_table::script_table(lua_State* state) : state_(state) {
    lua_newtable(state);
    // An absolute index still holds when more is pushed.
    index_ = lua_gettop(state);
}

// Expects the key with the value above it, and pops both.
void script_table::store() {
    lua_rawset(state_, index_);
}

} // namespace zv
