#pragma once

#include "gui/desktop.h"
#include "gui/gui_root.h"
#include "support/app_fixture.h"
#include "support/gl_window.h"
#include "support/tcp_peer.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>

namespace zv::test {

struct point {
    int x;
    int y;
};

// Events as SDL would deliver them.
SDL_Event key_event(Uint8 type, SDLKey key, Uint16 unicode = 0);
SDL_Event button_event(Uint8 type, point at, Uint8 button);
SDL_Event motion_event(point to);

// The GUI in a window of 960 by 540, over the real screen states and commands. The game sees no input.
class GuiTest : public app_fixture {
protected:
    GuiTest();
    ~GuiTest() override;

    // A widget of an open display.
    template <typename Widget = gcn::Widget>
    Widget& widget(const std::string& id) {
        auto* found = dynamic_cast<Widget*>(gui_root->desktop().top().findWidgetById(id));
        if (found == nullptr) {
            throw std::runtime_error("no such widget on the screen: " + id);
        }
        return *found;
    }

    point middle_of(const std::string& id);
    point row_of(const std::string& list_id, int row);

    void move_to(point to);
    void hold(point at, Uint8 button = SDL_BUTTON_LEFT);
    void let_go(point at, Uint8 button = SDL_BUTTON_LEFT);
    void click(point at, Uint8 button = SDL_BUTTON_LEFT);
    void click(const std::string& id) { click(middle_of(id)); }
    void press(SDLKey key, Uint16 unicode = 0);
    void type(std::u16string_view text);
    // Clicks into a text field and replaces its text.
    void fill(const std::string& id, std::u16string_view text);
    std::string text_of(const std::string& id);

    // Draws the GUI on white.
    screen_picture draw();
    // As after a video reset.
    void rebuild();
    // Connects to the server as in a multiplayer game, and skips the introductions.
    void join(tcp_peer& server);

    gl_window window_{960, 540};
};

} // namespace zv::test
