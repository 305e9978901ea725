// The message log and the input line.

#include "script/api/api.h"

#include "base/checks.h"
#include "base/message_log.h"
#include "base/options.h"
#include "base/text/text_entry.h"
#include "scene/hud/chat_view.h"

namespace zv {

namespace {

// The valid range is taken from the log at the time of the call, so an index that worked earlier
// has to be checked again if the log has changed.
int line_argument(const script_call& call) {
    return call.index(1, chat_line_count(), "message index out of range");
}

int pixel_argument(const script_call& call, int n) {
    const double pixel = call.number(n);
    // The check must come before the cast, because converting a double that does not fit an int is
    // undefined. The cast then drops the fraction: 10.9 becomes 10.
    call.require(is_bounded(pixel));
    return static_cast<int>(pixel);
}

void echo(script_call& call) {
    // The row only guarantees that there is an argument, not that it is text, so the type is
    // tested here and gives the same usage error.
    if (!call.isText(1)) {
        call.failWithUsage();
    }
    chat_echo_nohook(call.text(1), msg_type::system);
}

void get_chat_type(script_call& call) {
    call.give(static_cast<int>(chat_line_type(line_argument(call))));
}

void draw_chat_message(script_call& call) {
    const int line = line_argument(call);
    hud_draw_chat_line(line, pixel_argument(call, 2), pixel_argument(call, 3));
}

// The second argument is the gap between the window's lower edge and the end of the chat, not a
// position from the top. With a height of 720, a gap of 100 and 10 rows of 15 pixels, the bottom
// is 620 and the first row starts at 470.
void draw_chat_messages(script_call& call) {
    const int x = pixel_argument(call, 1);
    const int bottom = option_value(opt::height) - pixel_argument(call, 2);
    ChatScrollView& view = chat_current_view();
    // The view is held by reference and has to be placed before hud_draw_chat, which is given only
    // x. The new geometry stays in the view after this call.
    view.setGeometry(x, bottom - view.visibleRows() * chat_row_height, chat_row_height);
    hud_draw_chat(x, text_blend::on);
}

// Takes a pointer to a member function of the input line, so activating, deactivating and clearing
// share one handler.
template <auto operation>
void on_chat_input(script_call&) {
    (chat_input.*operation)();
}

void chat_input_is_active(script_call& call) {
    call.give(chat_input.is_active());
}

// The rows for line counts use the ready-made handlers of api.h. Drawing the chat input is
// accepted and does nothing, so scripts that call it keep running.
constexpr api_function functions[] = {
    {"echo", echo, needs::nothing, at_least(1), "Usage: echo(string message)\n"},
    {"get_total_chat_lines", returns<chat_line_count>},
    {"get_cur_chat_lines", returns<chat_visible_lines>},
    {"get_compact_chat_lines", returns_constant<compact_chat_lines>},
    {"get_full_mode_chat_lines", returns_constant<full_chat_lines>},
    {"get_chat_type", get_chat_type, needs::nothing, at_least(1), "Usage: get_chat_type(integer index)\n"},
    {"draw_chat_message", draw_chat_message, needs::window, at_least(3),
     "Usage: draw_chat_message(integer index, number pos_x, number pos_y)\n"},
    {"draw_chat_messages", draw_chat_messages, needs::window, at_least(2),
     "Usage: draw_chat_messages(number pos_x, number pos_y)\n"},
    {"draw_chat_input", does_nothing},
    {"chat_input_activate", on_chat_input<&text_entry::activate>},
    {"chat_input_deactivate", on_chat_input<&text_entry::deactivate>},
    {"chat_input_clear", on_chat_input<&text_entry::clear>},
    {"chat_input_is_active", chat_input_is_active},
};

} // namespace

api_group chat_api() {
    return functions;
}

} // namespace zv
