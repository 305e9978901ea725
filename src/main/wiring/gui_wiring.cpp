/*
 * Points the on_gui calls at GuiRoot methods through to_gui, so that each of them is dropped while
 * no GUI root exists.
 */
#include "main/wiring/wiring.h"

#include "app/events.h"
#include "gui/gui_root.h"
#include "main/wiring/to_gui.h"

namespace zv {

void wire_gui() {
    on_gui.toggle_display = to_gui<&GuiRoot::toggleDisplay>;
    on_gui.hide_display = to_gui<&GuiRoot::hideDisplay>;
    on_gui.submit = to_gui<&GuiRoot::submit>;
    on_gui.set_chat_input_text = to_gui<&GuiRoot::setChatInputText>;
    on_gui.hide_chat_field = to_gui<&GuiRoot::hideChatField>;
}

} // namespace zv
