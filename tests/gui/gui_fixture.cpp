/*
 * Turns the gestures of the tests into SDL events and pushes them into the GUI root, so widgets
 * react as they would to a player. The gestures build on each other: an id becomes a point, a
 * click is a hold and a let_go, and fill is a click followed by key presses. Graphics must be up
 * before the GUI root is built and must stay up until it is gone.
 */
#include "gui/gui_fixture.h"

#include "app/console/online_commands.h"
#include "app/events.h"
#include "app/flow/game_flow.h"
#include "base/options.h"
#include "net/game_server/client.h"
#include "render/gl.h"
#include "scene/graphics.h"

#include <guichan/widgets/listbox.hpp>
#include <guichan/widgets/textfield.hpp>

namespace zv::test {

SDL_Event key_event(Uint8 type, SDLKey key, Uint16 unicode) {
    SDL_Event event{};
    // SDL 1.2 translates characters for presses only, so a release carries zero whatever the
    // caller passed.
    event.key = {.type = type, .keysym = {.sym = key, .unicode = type == SDL_KEYDOWN ? unicode : Uint16{}}};
    return event;
}

SDL_Event button_event(Uint8 type, point at, Uint8 button) {
    SDL_Event event{};
    event.button = {.type = type, .button = button, .x = Uint16(at.x), .y = Uint16(at.y)};
    return event;
}

SDL_Event motion_event(point to) {
    SDL_Event event{};
    event.motion = {.type = SDL_MOUSEMOTION, .x = Uint16(to.x), .y = Uint16(to.y)};
    return event;
}

GuiTest::GuiTest() {
    // Set before init_graphics, so that the graphics start with shaders already off.
    set_option(opt::shaders, 0);
    init_graphics();
    // The hooks look up gui_root each time they run, so they still reach the right object after
    // rebuild has replaced it.
    on_gui.toggle_display = [](display_id id) { gui_root->toggleDisplay(id); };
    on_gui.hide_display = [](display_id id) { gui_root->hideDisplay(id); };
    rebuild();
}

GuiTest::~GuiTest() {
    // The GUI goes before the graphics it draws with. The window is a member and is destroyed
    // after this body, so it outlasts both.
    gui_root.reset();
    destroy_graphics();
}

point GuiTest::middle_of(const std::string& id) {
    const gcn::Widget& target = widget(id);
    point corner{};
    target.getAbsolutePosition(corner.x, corner.y);
    return {corner.x + target.getWidth() / 2, corner.y + target.getHeight() / 2};
}

point GuiTest::row_of(const std::string& list_id, int row) {
    const auto& list = widget<gcn::ListBox>(list_id);
    const int height = static_cast<int>(list.getRowHeight());
    const point middle = middle_of(list_id);
    // Goes from the middle up to the top edge, down by whole rows, then half a row further. In a
    // list 100 high with its middle at 250 and rows of 20, row 1 is at 250 - 50 + 20 + 10 = 230.
    // Nothing checks that the row exists.
    return {middle.x, middle.y - list.getHeight() / 2 + row * height + height / 2};
}

void GuiTest::move_to(point to) {
    gui_root->pushInput(motion_event(to));
}

void GuiTest::hold(point at, Uint8 button) {
    // The pointer moves first, so the GUI knows which widget is under it when the button goes
    // down.
    move_to(at);
    gui_root->pushInput(button_event(SDL_MOUSEBUTTONDOWN, at, button));
}

void GuiTest::let_go(point at, Uint8 button) {
    move_to(at);
    gui_root->pushInput(button_event(SDL_MOUSEBUTTONUP, at, button));
}

void GuiTest::click(point at, Uint8 button) {
    hold(at, button);
    let_go(at, button);
}

void GuiTest::press(SDLKey key, Uint16 unicode) {
    gui_root->pushInput(key_event(SDL_KEYDOWN, key, unicode));
    gui_root->pushInput(key_event(SDL_KEYUP, key));
}

void GuiTest::type(std::u16string_view text) {
    for (const char16_t unit : text) {
        // ASCII characters double as SDL key numbers; others are sent as an unknown key with just
        // their unicode value. A character outside the 16-bit range would arrive as two presses,
        // one for each surrogate.
        press(unit < SDLK_DELETE ? static_cast<SDLKey>(unit) : SDLK_UNKNOWN, unit);
    }
}

void GuiTest::fill(const std::string& id, std::u16string_view text) {
    // Ctrl+U as a control character, U being the 21st letter. The text field empties itself on it.
    constexpr Uint16 ctrl_u = 21;
    click(id);
    press(SDLK_u, ctrl_u);
    type(text);
}

std::string GuiTest::text_of(const std::string& id) {
    return widget<gcn::TextField>(id).getText();
}

screen_picture GuiTest::draw() {
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    gui_root->logicAndDraw();
    return window_.picture();
}

void GuiTest::rebuild() {
    // Destroys the old root before the new one is built; assigning alone would have both alive for
    // a while.
    gui_root.reset();
    gui_root = std::make_unique<GuiRoot>();
}

void GuiTest::join(tcp_peer& server) {
    // A failed ASSERT leaves this function but not its caller, so the test would go on without a
    // connection.
    ASSERT_TRUE(net_connect_server(server.address()));
    ASSERT_TRUE(server.accept());
    reset_for_network_game();
    cmd_knockout();
    // Reads up to the knockout line, so that a test's first read_line gets what the test itself
    // caused.
    ASSERT_NE(server.await_line("knockout"), "");
}

} // namespace zv::test
