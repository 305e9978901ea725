/*
 * Publishes the game's enumerations and name lists to Lua as global tables that map names to
 * integers. Both table_of functions return a filler that takes a script_table, which lets
 * publish_constants be one chain of set calls on the globals.
 */
#include "script/constants.h"

#include "base/message_log.h"
#include "base/options.h"
#include "game/state/anatomy.h"
#include "scene/text/fonts.h"
#include "script/script_table.h"

#include <lua.hpp>

#include <utility>

namespace zv {

namespace {

template <typename Value>
using named = std::pair<const char*, Value>;

constexpr named<motor_state> joint_states[] = {
    {"FORWARD", motor_state::forward},
    {"BACK", motor_state::back},
    {"HOLD", motor_state::hold},
    {"RELAX", motor_state::relax},
};

constexpr named<int> fonts[] = {{"BIG", font_big}, {"SMALL", font_small}, {"MEDIUM", font_medium}};

// Scripts know msg_type::system under the name INGAME.
constexpr named<msg_type> message_types[] = {
    {"NONE", msg_type::none},     {"SERVER", msg_type::server}, {"URL", msg_type::url},
    {"INGAME", msg_type::system}, {"USER", msg_type::user},     {"PLAYER", msg_type::player},
};

// The filler keeps a reference to the rows, so they must outlive it; the arrays above are static.
auto table_of(const auto& rows) {
    return [&rows](script_table table) {
        for (const auto& [name, value] : rows) {
            table.set(name, static_cast<int>(value));
        }
    };
}

// If two indices share a name, the later one replaces the earlier.
auto table_of_indices(int count, const char* (*name_of)(int)) {
    return [=](script_table table) {
        for (int index = 0; index < count; ++index) {
            table.set(name_of(index), index);
        }
    };
}

} // namespace

void publish_constants(lua_State* state) {
    script_table(state, LUA_GLOBALSINDEX)
        .set("ZORVADIN_VERSION", program_version)
        .set("JOINTS", table_of_indices(joint_count, joint_name))
        .set("JOINT_STATE", table_of(joint_states))
        .set("BODYPARTS", table_of_indices(body_count, body_name))
        .set("FONTS", table_of(fonts))
        .set("MSGTYPE", table_of(message_types));
}

} // namespace zv
