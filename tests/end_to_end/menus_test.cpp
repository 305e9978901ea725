/*
 * Works the menus and windows by mouse and keyboard at fixed places, then asks the game through
 * Lua, its messages or its files whether each choice took effect. From the game view, Escape opens
 * the main menu, whose setup row leads to a second menu with the same row positions. Where a list
 * is involved, its folder is emptied first, so that a known file stands at the top. Tests that
 * resize the window go back to 960 by 540 before they use the menus again.
 */
#include "support/running_game.h"
#include "support/wait.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace zv::test {
namespace {

using testing::HasSubstr;

// Where things are in a window of 960 by 540.
struct spot {
    int x;
    int y;
};

// The first row is at y = 258 and each further one 29 pixels lower, so row 4 is at 374.
constexpr spot menu_row(int row) {
    return {450, 258 + 29 * row};
}

constexpr spot free_play_row = menu_row(0);
constexpr spot setup_row = menu_row(4);
constexpr spot quit_row = menu_row(5);
// The setup menu starts its rows anew: this is the same place as `free_play_row`, and the menu
// that is open decides what a click there does.
constexpr spot options_row = menu_row(0);
constexpr spot mods_row = menu_row(1);
constexpr spot shaders_row = menu_row(2);
constexpr spot replays_row = menu_row(3);
constexpr spot game_rules_row = menu_row(5);

constexpr spot login_cancel{400, 428};
constexpr spot setup_autosave{587, 130};
constexpr spot setup_height{590, 370};
constexpr spot setup_ok{590, 407};
constexpr spot rules_matchframes{237, 64};
constexpr spot rules_ok{258, 490};
constexpr spot first_file{150, 55};
constexpr spot side_window_load{235, 475};
constexpr spot replays_load{878, 495};
constexpr spot save_button{576, 325};
constexpr spot flame_window_back{200, 300};
constexpr spot flame_window_blank{150, 250};

// The middle of the blue text at the left of the chat lines, which start at the bottom.
spot chat_link_in(const screen_picture& picture) {
    // Searches upwards, so the first blue pixel lies at the lower edge of the lowest link.
    // Stepping 20 to the right and 5 up lands inside the text: (8, 500) gives (28, 495). Without
    // any blue the result is the corner (0, 0).
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < 100; ++x) {
            if (const screen_color color = picture.at(x, y);
                color.b > color.r + 100 && color.b > color.g + 100) {
                return {x + 20, y - 5};
            }
        }
    }
    return {};
}

class Menus : public testing::Test {
protected:
    void click(spot at) { game.click(at.x, at.y); }

    void fill(spot field, const std::string& text) {
        click(field);
        // Clears what the field holds, so that the text replaces the old value and is not added to
        // it.
        game.press("ctrl+u");
        game.type(text);
    }

    // From the game view.
    void open_from_setup_menu(spot row) {
        game.press("Escape");
        click(setup_row);
        click(row);
    }

    static void empty_folder(const std::filesystem::path& folder) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }

    running_game game;
};

TEST_F(Menus, ANewcomerPlaysChangesTheRulesAndSetupAndKeepsAReplay) {
    empty_folder("replay");
    // Started without the free play shortcut, so the login screen comes first and has to be
    // cancelled.
    game.start();
    click(login_cancel);
    game.press("Escape");
    click(free_play_row);
    EXPECT_EQ(game.lua("return get_world_state().replay_mode"), "0");

    open_from_setup_menu(game_rules_row);
    fill(rules_matchframes, "40");
    click(rules_ok);
    EXPECT_EQ(game.lua("return get_world_state().game_frame"), "40");

    open_from_setup_menu(options_row);
    click(setup_autosave);
    click(setup_ok);
    EXPECT_EQ(game.lua("return get_option('autosave')"), "0");

    game.press("space");
    game.wait_until("get_world_state().match_frame == 10");
    game.press("f");
    game.type("first fight");
    click(save_button);
    ASSERT_TRUE(std::filesystem::exists("replay/first fight.rpl"));

    // A different length from the saved match, so that the 40 read after loading can only come
    // from the replay.
    game.type_line("/set matchframes 90");
    game.type_line("/reset");
    EXPECT_EQ(game.lua("return get_world_state().game_frame"), "90");

    open_from_setup_menu(replays_row);
    // No row is clicked first: the only replay in the list is the one that gets loaded.
    click(replays_load);
    EXPECT_EQ(game.lua("return get_world_state().replay_mode > 0, get_world_state().game_frame"), "true 40");

    game.press("Escape");
    click(quit_row);
    EXPECT_EQ(game.wait_for_exit(), 0);
    EXPECT_THAT(file_bytes("default.cfg"), HasSubstr("autosave_rpl \"0\""));
}

TEST_F(Menus, AModAndAWorldLookAreChosenFromTheirLists) {
    empty_folder("data/mod");
    empty_folder("data/shader");
    put_file("data/mod/short.zvm", "gamerule\n   matchframes 70\n");
    put_file("data/shader/green.inc", "background_color 0 1 0\n");
    game.start_free_play();

    open_from_setup_menu(mods_row);
    click(side_window_load);
    EXPECT_EQ(game.lua("return get_game_rules().mod, get_world_state().game_frame"), "short.zvm 70");

    open_from_setup_menu(shaders_row);
    // Unlike the list of mods above, this one needs a click on its entry before Load.
    click(first_file);
    click(side_window_load);
    // Giving only the index makes the command report the values, which must be the background
    // colour from the file.
    game.type_line("/worldshader 0");
    EXPECT_THAT(game.messages(), HasSubstr("0.00 1.00 0.00"));
}

TEST_F(Menus, WindowsAndMenusComeBackAfterAVideoReset) {
    game.start_free_play();
    open_from_setup_menu(game_rules_row);
    // The size changes while the rules window is open. Its field and button must then still work
    // at the same places.
    game.command("resolution 980 560");
    fill(rules_matchframes, "60");
    click(rules_ok);
    EXPECT_EQ(game.lua("return get_world_state().game_frame, get_window_size()"), "60 980 560");
    game.type_line("/resolution 960 540");

    // The mouse rests on Quit, which must not take the fullscreen key for Enter.
    game.press("Escape");
    // Should the key count as Enter here, the program would end and the clicks below would fail.
    game.move_mouse(quit_row.x, quit_row.y);
    game.press("ctrl+Return");
    game.press("ctrl+Return");
    click(setup_row);
    click(options_row);
    fill(setup_height, "600");
    click(setup_ok);
    EXPECT_EQ(game.lua("return get_window_size()"), "960 600");
}

TEST_F(Menus, KeysAndClicksForAWindowDoNotReachTheGame) {
    game.start_free_play();
    // A selection is made first, so that a click which went through the window to the scene could
    // show up as a change of it.
    game.lua("select_player(0)");
    game.press("ctrl+l");
    click(flame_window_back);
    EXPECT_EQ(game.lua("return get_world_state().selected_player"), "0");
    game.press("ctrl+l");

    // Enter loads the mod. Had it opened the chat as well, the space would be typed and not played.
    game.press("ctrl+m");
    game.press("Return");
    game.press("space");
    game.wait_until("get_world_state().match_frame > 0");

    // All of this may arrive within one frame.
    game.xdotool({"key", "--delay", "0", "t", "slash", "e", "c", "space", "h", "i", "Return"});
    EXPECT_THAT(game.messages(), HasSubstr("hi\n"));
}

TEST_F(Menus, AClickOnAWindowIsNotOneOnTheChatLinkThatTheMousePassed) {
    // Takes the place of the desktop's link opener and appends its arguments to a file, each ended
    // by a bar, so a second call would show as a second entry.
    put_file("xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" >>opened\n");
    std::filesystem::permissions("xdg-open", std::filesystem::perms::owner_all);
    // The current folder goes to the front of the path so that the script above is found before an
    // installed one.
    game.start_free_play({},
                         {"PATH=" + std::filesystem::current_path().string() + ":" + std::getenv("PATH")});
    game.lua("echo('see www.a.org')");
    const spot link = chat_link_in(game.screenshot());
    // Only passes over the link. The window is opened afterwards, and the click on its blank part
    // must not count for the link the mouse was last on.
    game.move_mouse(link.x, link.y);
    game.press("ctrl+l");
    click(flame_window_blank);
    game.press("ctrl+l");
    click(link);
    ASSERT_TRUE(eventually([] { return std::filesystem::exists("opened"); }));
    // Gives a call set off by the earlier click time to show up in the file as well.
    game.wait_frames(10);
    EXPECT_EQ(file_bytes("opened"), "http://www.a.org|") << "only the click on the link opens it";
}

} // namespace
} // namespace zv::test
