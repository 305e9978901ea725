/*
 * Opens, closes and feeds the game's displays by id. GuiRoot creates the Desktop, then Displays,
 * which holds the windows and a table that pairs ids with them and says what opening and closing
 * one does to the rest. toggleDisplay goes through that table, except for the chat bar and the
 * player list, which it only shows. Input is handled as it arrives in pushInput, while
 * logicAndDraw brings the chat tab up to date before the toolkit runs its logic and draws.
 */
#include "gui/gui_root.h"

#include "app/input/input_state.h"
#include "base/format.h"
#include "base/options.h"
#include "gui/windows/chat_input.h"
#include "gui/windows/file_windows.h"
#include "gui/windows/flame_editor.h"
#include "gui/windows/forms.h"
#include "gui/windows/main_menu.h"
#include "gui/windows/name_dialogs.h"
#include "gui/windows/online/account_panels.h"
#include "gui/windows/online/hud.h"
#include "gui/windows/online/multiplayer.h"

#include <algorithm>
#include <vector>

namespace zv {

namespace {

// What goes on as a display is toggled shut.
enum class on_closing { nothing, resume_picking };

// One display, and how toggling it bears on the others.
struct display_row {
    display_id id;
    Display* display;
    // Hidden when this display opens. Closing it does not bring them back; the chat bar after the
    // replays is the one exception, made in close.
    std::vector<Display*> replaces;
    on_closing closing = on_closing::nothing;
};

} // namespace

struct GuiRoot::Displays {
    explicit Displays(Desktop& surface) : desktop(surface) {}

    // Stands first because the windows below are constructed from it, in the order of declaration.
    Desktop& desktop;
    MainMenu main_menu{desktop, main_menu_table};
    MainMenu setup_menu{desktop, setup_menu_table};
    MainMenu ingame_menu{desktop, ingame_menu_table};
    MainMenu school_menu{desktop, fight_school_menu_table};
    Replays replays{desktop};
    Mods mods{desktop};
    Shaders shaders{desktop};
    Scripts scripts{desktop};
    SaveReplay save_replay{desktop};
    Setup setup{desktop};
    GameRules game_rules{desktop};
    Login login{desktop};
    Register registration{desktop};
    Multiplayer multiplayer{desktop};
    CreateRoom create_room{desktop};
    FlameEditor flame_editor{desktop};
    ChatInput chat{desktop};
    Hud hud{desktop};

    // The rows point at the members above, so the table has to come after them, and a copy of
    // Displays would refer to the windows of the original.
    const std::vector<display_row> table{
        {display_id::multiplayer, &multiplayer, {&main_menu, &create_room}, on_closing::resume_picking},
        {display_id::replays, &replays, {&main_menu, &setup_menu, &chat}, on_closing::resume_picking},
        {display_id::mods, &mods, {&main_menu, &setup_menu}, on_closing::resume_picking},
        {display_id::shaders, &shaders, {&main_menu, &setup_menu}, on_closing::resume_picking},
        {display_id::save_replay, &save_replay, {}, on_closing::resume_picking},
        {display_id::scripts, &scripts, {&main_menu, &setup_menu}, on_closing::resume_picking},
        {display_id::setup, &setup, {&setup_menu}, on_closing::resume_picking},
        {display_id::game_rules, &game_rules, {&setup_menu}, on_closing::resume_picking},
        {display_id::main_menu, &main_menu, {&ingame_menu, &school_menu, &setup_menu, &chat}},
        {display_id::setup_menu, &setup_menu, {&main_menu}},
        {display_id::ingame_menu, &ingame_menu, {&school_menu, &main_menu}},
        {display_id::fight_school_menu, &school_menu, {&ingame_menu}},
        {display_id::chat_bar, &chat},
        {display_id::login, &login, {&main_menu, &setup_menu}, on_closing::resume_picking},
        {display_id::registration, &registration},
        {display_id::create_room, &create_room},
        {display_id::flame_editor, &flame_editor},
        {display_id::player_list, &hud},
    };

    const display_row* find(display_id id) const {
        // The pointer into the table stays good as long as Displays lives, since the table is
        // const.
        const auto row = std::ranges::find(table, id, &display_row::id);
        return row != table.end() ? &*row : nullptr;
    }

    void toggle(const display_row& row) {
        // Visibility is the only state, so a display that another one replaced opens again at its
        // next toggle.
        if (row.display->isVisible()) {
            close(row);
        } else {
            open(row);
        }
    }

    void open(const display_row& row) {
        for (Display* replaced : row.replaces) {
            // Hidden directly, not through close, so picking does not resume while another display
            // takes the place.
            replaced->hide();
        }
        row.display->show();
        if (row.id == display_id::main_menu) {
            desktop.setTabbingEnabled(true);
        }
    }

    void close(const display_row& row) {
        row.display->hide();
        if (row.closing == on_closing::resume_picking) {
            enable_hover_pick();
        }
        if (row.id == display_id::main_menu) {
            desktop.setTabbingEnabled(false);
        } else if (row.id == display_id::replays) {
            // Opening the replays hid the chat bar, as their row demands.
            chat.show();
        }
    }
};

// The order of the members matters: displays_ needs the finished desktop, and is destroyed before
// it.
GuiRoot::GuiRoot()
    : desktop_(std::make_unique<Desktop>(option_value(opt::width), option_value(opt::height))),
      displays_(std::make_unique<Displays>(*desktop_)) {}

// Defaulted here because the header only declares Desktop and Displays, and unique_ptr needs the
// whole types to delete them.
GuiRoot::~GuiRoot() = default;

void GuiRoot::pushInput(SDL_Event event) {
    desktop_->handleEvent(event);
}

void GuiRoot::logicAndDraw() {
    displays_->multiplayer.selectFirstRoom();
    // Commands and servers change the channel too.
    displays_->chat.selectTab(chat_get_current());
    desktop_->logic();
    desktop_->draw();
}

void GuiRoot::toggleDisplay(display_id id) {
    // The chat bar and the player list have rows as well, but a second call must not close them,
    // so they are caught before the lookup. The chat bar stays as it is while the multiplayer
    // window is up. An id without a row does nothing.
    if (id == display_id::chat_bar) {
        if (!displays_->multiplayer.isVisible()) {
            displays_->chat.show();
            displays_->chat.showField();
        }
    } else if (id == display_id::player_list) {
        desktop_->setTabbingEnabled(false);
        displays_->hud.show();
    } else if (const display_row* row = displays_->find(id)) {
        displays_->toggle(*row);
    }
}

void GuiRoot::hideDisplay(display_id id) {
    // This only hides: the effects of close, such as resumed picking or the switch of tabbing, do
    // not follow. An id without a row and the chat bar's id both end in the message.
    if (const display_row* row = displays_->find(id); row != nullptr && id != display_id::chat_bar) {
        row->display->hide();
    } else {
        print_error("no such display %i\n", static_cast<int>(id));
    }
}

bool GuiRoot::isOpen(display_id id) const {
    const display_row* row = displays_->find(id);
    return row != nullptr && row->display->isVisible();
}

bool GuiRoot::covers(int x, int y) const {
    // A hidden display does not count, whatever place it has on the screen.
    return std::ranges::any_of(displays_->table, [=](const display_row& row) {
        return row.display->isVisible() && row.display->covers(x, y);
    });
}

void GuiRoot::submit(display_id id) {
    // Other ids are ignored, as in setTabTitle.
    if (id == display_id::chat_bar) {
        displays_->chat.sendLine();
    }
}

int GuiRoot::openChatTab(std::string_view title) {
    return displays_->chat.openTab(title);
}

void GuiRoot::restoreChatTab(int tab, std::string_view title) {
    displays_->chat.showTab(tab, title);
}

void GuiRoot::setTabTitle(display_id id, int tab, std::string_view title) {
    if (id == display_id::chat_bar) {
        displays_->chat.setTabTitle(tab, title);
    }
}

void GuiRoot::closeChatTab(int tab) {
    displays_->chat.closeTab(tab);
}

void GuiRoot::markChatTab(int tab) {
    displays_->chat.markTab(tab);
}

void GuiRoot::setChatInputText(std::string_view text) {
    displays_->chat.setText(text);
}

void GuiRoot::hideChatField() {
    displays_->chat.hideField();
}

} // namespace zv
