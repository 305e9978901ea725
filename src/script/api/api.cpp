/*
 * Gathers the function tables of all topics and puts every call through the same checks before its
 * handler runs, so that handlers need not repeat them.
 */
#include "script/api/api.h"

#include "base/format.h"
#include "game/state/player.h"
#include "scene/text/fonts.h"

namespace zv {

namespace {

bool accepts(arity arguments, int count) {
    // A negative only_other means "this many or more". So exactly(1) takes 1 alone, either(6, 9)
    // refuses 7, and the default arity takes any count.
    const bool open_ended = arguments.only_other < 0;
    return open_ended ? count >= arguments.least : count == arguments.least || count == arguments.only_other;
}

// The fonts are open exactly while there is a window to draw in.
bool window_is_open() {
    return font_line_height(font_small) > 0;
}

} // namespace

std::array<api_group, 9> api_groups() {
    return {game_api(),    query_api(), fighter_api(), object_api(), camera_api(),
            drawing_api(), looks_api(), chat_api(),    system_api()};
}

void invoke_api_function(const api_function& function, script_call& call) {
    if (!accepts(function.arguments, call.argumentCount())) {
        call.failWithUsage();
    }
    // Needing a window includes needing a match, because this test covers every need except
    // nothing.
    if (function.need != needs::nothing && player_count == 0) {
        call.fail(tmp_sprintf("%s: there is no match yet", function.name));
    }
    if (function.need == needs::window && !window_is_open()) {
        call.fail(tmp_sprintf("%s: there is no window yet", function.name));
    }
    function.handler(call);
}

} // namespace zv
