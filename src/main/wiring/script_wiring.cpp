/*
 * Lets events of the game and of the input reach the scripts through on_script. The fire functions
 * are static and need no engine object here, while the two lambdas work on the engine itself and
 * test for it first.
 */
#include "main/wiring/wiring.h"

#include "app/events.h"
#include "script/script_engine.h"

namespace zv {

void wire_script() {
    on_script.new_game = ScriptEngine::fireNewGame;
    on_script.new_network_game = ScriptEngine::fireNewMpGame;
    on_script.game_left = ScriptEngine::fireLeaveGame;
    on_script.freeze_entered = ScriptEngine::fireEnterFreeze;
    on_script.freeze_left = ScriptEngine::fireExitFreeze;
    on_script.shop_started = ScriptEngine::firePlay;
    on_script.key = ScriptEngine::fireKey;
    on_script.mouse_button = ScriptEngine::fireMouseButton;
    on_script.mouse_moved = ScriptEngine::fireMouseMove;
    on_script.player_selected = ScriptEngine::firePlayerSelect;
    on_script.joint_selected = ScriptEngine::fireJointSelect;
    on_script.body_selected = ScriptEngine::fireBodySelect;
    // Without an engine nothing is loaded and the answer is false.
    on_script.load_script = [](std::string_view line) {
        return script_engine && script_engine->loadScript(line);
    };
    on_script.remove_hooks = [](std::string_view name) {
        if (script_engine) {
            script_engine->callRemoveHooks(name);
        }
    };
}

} // namespace zv
