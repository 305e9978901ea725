#pragma once

struct lua_State;

namespace zv {

// Sets the globals ZORVADIN_VERSION, JOINTS, JOINT_STATE, BODYPARTS, FONTS and MSGTYPE.
void publish_constants(lua_State* state);

} // namespace zv
