/*
 * Connects the message log to the script engine, the chat tabs, the fonts and the chat cache.
 * Calls that pass through to_gui are dropped without a GUI root; opening a tab must give an
 * answer, so it tests for the root itself.
 */
#include "main/wiring/wiring.h"

#include "base/events.h"
#include "gui/gui_root.h"
#include "main/wiring/to_gui.h"
#include "net/rooms/chat_rooms.h"
#include "scene/text/chat_cache.h"
#include "scene/text/fonts.h"
#include "scene/text/text.h"
#include "script/script_engine.h"

namespace zv {

namespace {

std::optional<int> chat_open_tab(std::string_view title) {
    // A missing GUI root and a negative answer from openChatTab both become nullopt, while 0 is a
    // valid tab.
    const int tab = gui_root ? gui_root->openChatTab(title) : -1;
    return tab >= 0 ? std::optional(tab) : std::nullopt;
}

// A chat room that stayed connected would go on talking into the next tab that takes this place.
void close_tab_and_room(int tab) {
    // The room is looked up before the tab closes, while the number still means this tab.
    if (ChatRoomConnection* room = chat_room_of_tab(tab)) {
        room->disconnect();
    }
    to_gui<&GuiRoot::closeChatTab>(tab);
}

} // namespace

void wire_log() {
    on_log.message_offered = ScriptEngine::fireConsole;
    on_log.text_width = [](std::u16string_view text) {
        return static_cast<int>(text_width_w(font_small, text));
    };
    on_log.font_scale = [] { return font_get_scale(font_small); };
    on_log.tab_wanted = chat_open_tab;
    on_log.tab_restored = to_gui<&GuiRoot::restoreChatTab>;
    on_log.tab_closed = close_tab_and_room;
    on_log.tab_has_news = to_gui<&GuiRoot::markChatTab>;
    on_log.tab_renamed = [](int tab, std::string_view title) {
        to_gui<&GuiRoot::setTabTitle>(display_id::chat_bar, tab, title);
    };
    on_log.laid_out = chat_cache_update;
}

} // namespace zv
