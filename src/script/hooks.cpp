/*
 * Turns game events into calls of the Lua functions that scripts have hooked to them. Each static
 * method picks a hook, packs its arguments and goes through fire_hook to the engine's fire, which
 * applies the time and nesting limits. Events that a script can use up return the hook's answer;
 * the others drop it.
 */
#include "script/hooks.h"

#include "base/text/utf16.h"
#include "script/script_engine.h"

namespace zv {

namespace {

// The argument list does not own its elements. They last until the caller's statement ends, which
// is enough because the hook has finished by the time fire returns.
bool fire_hook(hook event, script_arguments arguments = {}) {
    return script_engine && script_engine->fire(event, arguments);
}

} // namespace

void ScriptEngine::fireNewGame() {
    fire_hook(hook::new_game);
}

void ScriptEngine::fireNewMpGame() {
    fire_hook(hook::new_mp_game);
}

void ScriptEngine::fireEnterFrame() {
    fire_hook(hook::enter_frame);
}

void ScriptEngine::fireEndGame(int result_code) {
    fire_hook(hook::end_game, {result_code});
}

void ScriptEngine::fireLeaveGame() {
    fire_hook(hook::leave_game);
}

void ScriptEngine::fireEnterFreeze() {
    fire_hook(hook::enter_freeze);
}

void ScriptEngine::fireExitFreeze() {
    fire_hook(hook::exit_freeze);
}

// Releasing key 13 runs the key_up hook with 13.
bool ScriptEngine::fireKey(int key, bool down) {
    return fire_hook(down ? hook::key_down : hook::key_up, {key});
}

bool ScriptEngine::fireMouseButton(int button, bool down, int x, int y) {
    return fire_hook(down ? hook::mouse_button_down : hook::mouse_button_up, {button, x, y});
}

bool ScriptEngine::fireMouseMove(int x, int y) {
    return fire_hook(hook::mouse_move, {x, y});
}

void ScriptEngine::firePlayerSelect(int player) {
    fire_hook(hook::player_select, {player});
}

void ScriptEngine::fireJointSelect(int player, int joint) {
    fire_hook(hook::joint_select, {player, joint});
}

void ScriptEngine::fireBodySelect(int player, int body) {
    fire_hook(hook::body_select, {player, body});
}

void ScriptEngine::fireDraw2d() {
    fire_hook(hook::draw2d);
}

void ScriptEngine::fireDraw3d() {
    fire_hook(hook::draw3d);
}

void ScriptEngine::firePlay() {
    fire_hook(hook::play);
}

bool ScriptEngine::fireCamera() {
    return fire_hook(hook::camera);
}

bool ScriptEngine::fireConsole(std::u16string_view text, int type) {
    constexpr std::size_t longest_text = 299;
    // The list holds only a view of the converted text, so the conversion has to stay within this
    // statement, where its result outlives the hook.
    return fire_hook(hook::console, {local_from_utf16(text, longest_text), type});
}

} // namespace zv
