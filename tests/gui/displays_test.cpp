/*
 * Opens, closes and clicks the game's windows through gui_root and compares the set of open
 * displays, or the colours, fonts and classes of their controls, with what is expected. rebuild()
 * gives a fresh interface with nothing open, and reopen_screen() after it stands for a video
 * reset, which has to bring back the same display. The last test sends thousands of random steps
 * through the same calls to look for an order that breaks them.
 */
#include "app/input/input_state.h"
#include "app/screens/screen_state.h"
#include "base/options.h"
#include "gui/gui_fixture.h"
#include "gui/windows/display.h"
#include "net/account/login.h"
#include "render/gl.h"

#include <guichan/widgets/slider.hpp>
#include <guichan/widgets/tab.hpp>

#include <array>
#include <optional>
#include <random>
#include <typeindex>

namespace zv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// player_list has the highest id, so loops run up to and including it. Not every number below it
// is a display: 7 is none.
constexpr int last_display = static_cast<int>(display_id::player_list);

// The result is in order of id, not of opening, and ElementsAre expects its displays in that
// order.
std::vector<display_id> open_displays() {
    std::vector<display_id> open;
    for (int id = 0; id <= last_display; ++id) {
        if (gui_root->isOpen(static_cast<display_id>(id))) {
            open.push_back(static_cast<display_id>(id));
        }
    }
    return open;
}

// Turns a colour into plain numbers that can be compared and printed, with the alpha included.
std::array<int, 4> rgba(const gcn::Color& color) {
    return {color.r, color.g, color.b, color.a};
}

// The base colour that the toolkit gives a new widget, expected wherever a window sets none of its
// own.
const gcn::Color stock_base(128, 128, 144, 255);

using Displays = GuiTest;

TEST_F(Displays, EachMenuRowLeadsToItsScreenAndLeavesNothingElseOpen) {
    set_logged_in();
    const std::pair<std::vector<std::string>, display_id> ways[] = {
        {{"Free Play"}, display_id::player_list},
        {{"Multi Player"}, display_id::multiplayer},
        {{"Fight School"}, display_id::fight_school_menu},
        {{"Fight School", "Back"}, display_id::main_menu},
        {{"Setup", "Options"}, display_id::setup},
        {{"Setup", "Mods"}, display_id::mods},
        {{"Setup", "Shaders"}, display_id::shaders},
        {{"Setup", "Replays"}, display_id::replays},
        {{"Setup", "Scripts"}, display_id::scripts},
        {{"Setup", "Game Rules"}, display_id::game_rules},
        {{"Setup", "Login"}, display_id::login},
        {{"Setup", "Login", "register"}, display_id::registration},
        {{"Setup", "Login", "register", "cancel"}, display_id::login},
        {{"Setup", "Back"}, display_id::main_menu},
    };
    for (const auto& [clicks, reached] : ways) {
        // Every way starts from a fresh interface, so a window left open by the one before cannot
        // hide a mistake.
        rebuild();
        enter_screen_state(screen_state::main_menu);
        for (const std::string& id : clicks) {
            click(id);
        }
        EXPECT_THAT(open_displays(), ElementsAre(reached)) << testing::PrintToString(clicks);
        // The display reached by clicks must come back from what the game remembers of the screen,
        // since the rebuilt interface has nothing open.
        rebuild();
        reopen_screen();
        EXPECT_THAT(open_displays(), ElementsAre(reached))
            << testing::PrintToString(clicks) << " after a video reset";
    }
}

TEST_F(Displays, TheMainMenuIsCentredAndWorksFromTheKeyboard) {
    // Opened first to show that the main menu closes it.
    gui_root->toggleDisplay(display_id::player_list);
    enter_screen_state(screen_state::main_menu);
    EXPECT_EQ(widget("mainmenu").getX(), 305);
    EXPECT_EQ(widget("mainmenu").getY(), 45);

    const screen_picture at_rest = draw();
    // The mouse touches the row and leaves again. The row keeps the focus, and that alone has to
    // keep its caption on screen.
    move_to(middle_of("ZorvShop"));
    move_to({0, 0});
    EXPECT_GT(differing_pixels(draw(), at_rest), 100) << "the focused row shows its hover caption";

    // One Tab leads from ZorvShop to Setup, and Return then works like a click on it.
    press(SDLK_TAB, '\t');
    press(SDLK_RETURN, '\r');
    EXPECT_THAT(open_displays(), ElementsAre(display_id::setup_menu));
}

TEST_F(Displays, ARowThatAppearedUnderAStillMouseTakesTheClickOnlyOnceTheMouseMoves) {
    enter_screen_state(screen_state::main_menu);
    // The point is taken once and kept. After the first click the setup menu is open, and its
    // Scripts row lies at the same place.
    const point fifth_row = middle_of("Setup");
    click(fifth_row);
    // Sends the button events without a motion event, as a second click of a mouse that has not
    // moved would. The setup menu must stay open. click() moves the mouse first, so the same point
    // works further down.
    gui_root->pushInput(button_event(SDL_MOUSEBUTTONDOWN, fifth_row, SDL_BUTTON_LEFT));
    gui_root->pushInput(button_event(SDL_MOUSEBUTTONUP, fifth_row, SDL_BUTTON_LEFT));
    EXPECT_THAT(open_displays(), ElementsAre(display_id::setup_menu));

    click(fifth_row);
    EXPECT_THAT(open_displays(), ElementsAre(display_id::scripts));
}

// The toolkit draws the controls, each in the colours that its window gives it.
TEST_F(Displays, StockControlsTakeTheColoursOfTheirWindows) {
    const gcn::Color red(172, 0, 0, 255), white(255, 255, 255, 255), well(24, 24, 24, 255);
    struct look {
        display_id display;
        std::string id;
        std::type_index type;
        gcn::Color base;
        // Checked only where a row gives it.
        std::optional<gcn::Color> background = std::nullopt;
    };
    const look looks[] = {
        {display_id::save_replay, "save", typeid(gcn::Button), red},
        {display_id::save_replay, "cancel", typeid(gcn::Button), red},
        {display_id::save_replay, "name", typeid(FormField), stock_base, well},
        {display_id::create_room, "create", typeid(gcn::Button), red},
        {display_id::create_room, "cancel", typeid(gcn::Button), red},
        {display_id::mods, "load", typeid(gcn::Button), white},
        {display_id::mods, "New game", typeid(gcn::CheckBox), stock_base, well},
        {display_id::setup, "ok", typeid(gcn::Button), {255, 255, 255, 250}},
        {display_id::setup, "Fullscreen", typeid(gcn::CheckBox), stock_base, gcn::Color(24, 24, 24, 250)},
        {display_id::login, "name", typeid(FormField), red, well},
        {display_id::login, "login", typeid(gcn::Button), {0, 0, 0, 50}},
        {display_id::multiplayer, "Players", typeid(gcn::Button), {255, 255, 255, 100}},
        {display_id::chat_bar, "tab0", typeid(gcn::Button), {150, 150, 150, 150}},
        {display_id::chat_bar,
         "chatinput",
         typeid(gcn::UTF8TextField),
         {0, 0, 0, 191},
         gcn::Color(255, 255, 255, 100)},
        {display_id::flame_editor, "0", typeid(gcn::Slider), stock_base},
        {display_id::flame_editor, "MISC", typeid(gcn::Tab), stock_base},
        {display_id::flame_editor, "name", typeid(FormField), {0, 0, 0, 191}, white},
    };
    for (const look& expected : looks) {
        // Starts each row with nothing open, so toggling opens the window and widget() cannot find
        // a control of the same name in another one.
        rebuild();
        gui_root->toggleDisplay(expected.display);
        const gcn::Widget& control = widget(expected.id);
        SCOPED_TRACE(expected.id);
        // typeid of a reference gives the class of the object itself, so a control of a derived
        // class is not accepted in place of the stock one.
        EXPECT_EQ(std::type_index(typeid(control)), expected.type);
        EXPECT_EQ(rgba(control.getBaseColor()), rgba(expected.base));
        if (expected.background) {
            EXPECT_EQ(rgba(control.getBackgroundColor()), rgba(*expected.background));
        }
    }
}

// The flame editor keeps all of the toolkit's window, its title bar and the global font included.
TEST_F(Displays, TitledWindowsAreTheToolkitsInTheirOwnColourAndTitleBar) {
    // Taken from a newly made toolkit window, so the flame editor is compared with the toolkit's
    // own value and not with a copied number.
    const unsigned stock_title_bar = gcn::Window().getTitleBarHeight();
    struct window {
        display_id display;
        std::string child;
        gcn::Color base;
        unsigned title_bar;
        // Says which of the fonts is meant without needing the desktop that holds them. It is
        // looked up there at the check, after the rebuild.
        TrueTypeFont GuiFonts::*font;
    };
    const window windows[] = {
        {display_id::save_replay, "save", {172, 0, 0, 250}, 30, &GuiFonts::whiteTitle},
        {display_id::create_room, "create", {172, 0, 0, 250}, 30, &GuiFonts::whiteTitle},
        {display_id::setup, "ok", {255, 255, 255, 250}, 30, &GuiFonts::title},
        {display_id::scripts, "load", {255, 255, 255, 255}, 30, &GuiFonts::title},
        {display_id::flame_editor, "create", stock_base, stock_title_bar, &GuiFonts::text},
    };
    for (const auto& [display, child, base, title_bar, font] : windows) {
        rebuild();
        gui_root->toggleDisplay(display);
        // The child has to sit directly in the window. With any other parent the cast throws,
        // which fails the test.
        auto& frame = dynamic_cast<gcn::Window&>(*widget(child).getParent());
        SCOPED_TRACE(child);
        EXPECT_EQ(std::type_index(typeid(frame)), std::type_index(typeid(gcn::Window)));
        EXPECT_EQ(rgba(frame.getBaseColor()), rgba(base));
        EXPECT_EQ(frame.getTitleBarHeight(), title_bar);
        // Compares addresses, so a different font object that looks the same does not pass.
        EXPECT_EQ(frame.getFont(), &(gui_root->desktop().fonts().*font));
    }
}

TEST_F(Displays, TheChatBarAndThePlayerListAreNotToggledShut) {
    for (const display_id id : {display_id::chat_bar, display_id::player_list}) {
        // The second toggle would close any ordinary display but leaves these two open.
        gui_root->toggleDisplay(id);
        gui_root->toggleDisplay(id);
        EXPECT_TRUE(gui_root->isOpen(id));
    }
    testing::internal::CaptureStderr();
    gui_root->hideDisplay(display_id::chat_bar);
    gui_root->hideDisplay(display_id{7});
    gui_root->toggleDisplay(display_id{7});
    // The chat bar is open, yet hideDisplay does not accept it and reports its id, 25. Three calls
    // make two reports, so just one of the two calls with 7 is reported.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "no such display 25\nno such display 7\n");
    EXPECT_THAT(open_displays(), ElementsAre(display_id::chat_bar, display_id::player_list));

    rebuild();
    // Without the hud option neither the chat bar nor the player list opens, while an ordinary
    // window still does.
    set_option(opt::hud, 0);
    gui_root->toggleDisplay(display_id::multiplayer);
    gui_root->toggleDisplay(display_id::chat_bar);
    gui_root->toggleDisplay(display_id::player_list);
    EXPECT_THAT(open_displays(), ElementsAre(display_id::multiplayer));
}

TEST_F(Displays, TheReplayWindowTakesThePlaceOfTheChatBar) {
    gui_root->toggleDisplay(display_id::chat_bar);
    gui_root->toggleDisplay(display_id::replays);
    EXPECT_THAT(open_displays(), ElementsAre(display_id::replays));

    // Switched off by hand, so that finding it on again can only be the work of closing the replay
    // window.
    disable_hover_pick();
    gui_root->toggleDisplay(display_id::replays);
    EXPECT_THAT(open_displays(), ElementsAre(display_id::chat_bar));
    EXPECT_TRUE(hover_pick_enabled());
}

TEST_F(Displays, NoOrderOfOpeningClosingAndInputBreaksThem) {
    // The fixed seed makes each run take the same steps, so a failure can be repeated.
    std::mt19937 random(5);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    const auto any_display = [&] { return static_cast<display_id>(below(last_display + 1)); };
    const auto anywhere = [&] { return point{below(700), below(540)}; };
    // Buttons are numbered from 1, and the wheel counts as buttons too, with SDL_BUTTON_WHEELDOWN
    // the highest one drawn.
    const auto any_button = [&] { return static_cast<Uint8>(1 + below(SDL_BUTTON_WHEELDOWN)); };
    const SDLKey keys[] = {SDLK_TAB,  SDLK_RETURN, SDLK_SPACE, SDLK_UP,
                           SDLK_DOWN, SDLK_LEFT,   SDLK_LCTRL, SDLK_END};
    // Pressing and releasing are separate steps with a place and button of their own, so a button
    // may be let go elsewhere, never be let go, or be released without a press. Windows can also
    // open or close in between.
    const std::function<void()> steps[] = {
        [&] { gui_root->toggleDisplay(any_display()); },
        [&] { gui_root->hideDisplay(any_display()); },
        [&] { screen_escape(); },
        [&] { click(anywhere()); },
        [&] { hold(anywhere(), any_button()); },
        [&] { let_go(anywhere(), any_button()); },
        [&] { press(keys[below(std::size(keys))]); },
        [&] { type(u"é1"); },
        [&] { gui_root->setChatInputText("/"); },
        [&] { gui_root->hideChatField(); },
    };

    // Random ids also hit numbers that are no display, and the reports about them would flood the
    // output. They are collected here and thrown away at the end.
    testing::internal::CaptureStderr();
    for (int step = 1; step <= 20'000; ++step) {
        steps[below(std::size(steps))]();
        // Drawing comes rarely, so many changes pile up before the interface gets a chance to
        // settle.
        if (step % 100 == 0) {
            gui_root->logicAndDraw();
        }
        if (step % 1000 == 0) {
            rebuild();
            // Nothing may outlive a rebuild, whatever was open or being typed into. Afterwards the
            // remembered screen is opened again, so the next thousand steps start from there.
            EXPECT_THAT(open_displays(), IsEmpty());
            EXPECT_FALSE(text_focus_active());
            reopen_screen();
        }
    }
    testing::internal::GetCapturedStderr();
    // OpenGL keeps an error until it is asked for, so one check at the end covers the drawing done
    // before it.
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

} // namespace
} // namespace zv::test
