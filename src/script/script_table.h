#pragma once

// Handing values to Lua, and taking them from its tables.

#include "base/vector.h"

#include <string_view>
#include <type_traits>

struct lua_State;

namespace zv {

// Each pushes one value. A vector becomes a table of x, y and z.
void script_push(lua_State* state, bool value);
void script_push(lua_State* state, int value);
void script_push(lua_State* state, double value);
void script_push(lua_State* state, const char* value);
void script_push(lua_State* state, std::string_view value);
void script_push(lua_State* state, dvec3 value);

// The field of the table at a stack index; 0 when it is no number.
double script_table_get_number(lua_State* state, int index, const char* key);

// A table on the Lua stack that is being filled.
class script_table {
public:
    // Pushes a new table.
    explicit script_table(lua_State* state);

    // The table at a fixed index of the stack.
    script_table(lua_State* state, int index) : state_(state), index_(index) {}

    // The key is a name or a number. In place of a value, a function may fill an inner table.
    template <typename Key, typename Value>
    script_table& set(const Key& key, const Value& value) {
        script_push(state_, key);
        if constexpr (std::is_invocable_v<Value, script_table>) {
            value(script_table(state_));
        } else {
            script_push(state_, value);
        }
        store();
        return *this;
    }

    // Adds to a list that counts from 1.
    template <typename Value>
    void append(const Value& value) {
        set(++length_, value);
    }

private:
    void store();

    lua_State* state_;
    int index_;
    int length_ = 0;
};

} // namespace zv
