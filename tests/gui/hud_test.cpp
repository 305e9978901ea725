/*
 * Tests the player list and its popup menu in a room with a local server. The fixture joins, fills
 * in three bouts and one spectator, and then shows the list, so rows 0 to 3 are ann, bob, me and
 * eve. Tests click rows of the list and of the popup, and judge the outcome by the lines the
 * server receives, the message log and the state of the widgets.
 */
#include "app/input/input_state.h"
#include "base/message_log.h"
#include "game/bouts/bout_list.h"
#include "game/bouts/spectators.h"
#include "game/state/world_state.h"
#include "gui/gui_fixture.h"

#include <guichan/widgets/listbox.hpp>

#include <algorithm>

namespace zv::test {
namespace {

// Positions in the popup, which match the kick and mute entries of the table of lines below.
constexpr int kick_row = 1;
constexpr int mute_row = 2;

class PlayerList : public GuiTest {
protected:
    PlayerList() {
        // Joining resets the game for network play, so it comes before the players are filled in.
        join(server_);
        for (int row = 0; const char* name : {"ann", "bob", "me"}) {
            bout_list[row].name = name;
            bout_list[row].id = row + 1;
            ++row;
        }
        // The value 3 serves twice: as the number of bouts and as the id of the row named me,
        // whose id is row + 1.
        game.num_bouts = game.own_client_id = 3;
        // The reader returns how many names it found, here the one name that ends in a tab.
        game.num_spectators = read_spectator_list(spectator_names.front(), "eve\t");
        gui_root->toggleDisplay(display_id::player_list);
    }

    point player(int row) { return row_of("playerlist", row); }
    point action(int row) { return row_of("popup", row); }
    bool popup_open() { return widget("popup").isVisible(); }

    // The pixel of a row that is furthest from white.
    screen_color ink_of(int row) {
        const screen_picture picture = draw();
        // Looks at one line of pixels through the middle of the row. Pixels are stored line by
        // line, so the line starts at y times the width.
        const auto line = picture.pixels.begin() + player(row).y * picture.width;
        // The smallest sum of the three channels marks the darkest pixel, the one least blended
        // with the white background.
        return *std::ranges::min_element(line, line + picture.width, {},
                                         [](screen_color color) { return color.r + color.g + color.b; });
    }

    tcp_peer server_;
};

TEST_F(PlayerList, NamesHaveTheColourOfTheirPlace) {
    const screen_color first = ink_of(0), second = ink_of(1), own = ink_of(2), spectator = ink_of(3);
    EXPECT_GT(first.r, first.b + 50);
    EXPECT_GT(second.b, second.r + 50);
    EXPECT_GT(own.g, own.b + 50);
    EXPECT_EQ(spectator.r, spectator.b);
    // The upper bound also proves that something was drawn, since an empty row would yield white.
    EXPECT_THAT(spectator.r, testing::AllOf(testing::Gt(128), testing::Lt(240)));
}

TEST_F(PlayerList, EachRowOfThePopupSendsItsLineForThePlayerClickedOn) {
    // The order is that of the popup's rows, because the loop uses the position in this table as
    // the row to click. The lines scramble and specall name no player.
    const char* lines[] = {"whisper bob hi", "kick bob",    "mute bob",      "unmute bob", "fspec bob",
                           "fenter bob",     "nudgeup bob", "nudgedown bob", "scramble",   "op bob",
                           "deop bob",       "specall",     "fknock bob"};
    click(player(1));
    for (int row = 0; const char* line : lines) {
        // A drag is started each time to show that the right click on the list ends it. The popup
        // closes after every action, so each round opens it again.
        begin_camera_drag();
        click(player(1), SDL_BUTTON_RIGHT);
        EXPECT_FALSE(camera_drag_active());
        click(action(row++));
        EXPECT_EQ(server_.read_line(), line);
        EXPECT_FALSE(popup_open());
    }
    EXPECT_THAT(take_messages(), testing::Contains("nudge up bob"));
}

TEST_F(PlayerList, ThePopupAlsoWorksByDraggingAndWithControl) {
    click(player(3));
    // One gesture: the press opens the popup, and letting go over a row picks that row.
    hold(player(0), SDL_BUTTON_RIGHT);
    let_go(action(mute_row), SDL_BUTTON_RIGHT);
    EXPECT_EQ(server_.read_line(), "mute eve") << "the right button acts on the player already selected";

    click(player(0));
    EXPECT_FALSE(popup_open());
    // Control is pressed without a release, so it is still held when the click arrives.
    gui_root->pushInput(key_event(SDL_KEYDOWN, SDLK_LCTRL));
    click(player(0));
    gui_root->pushInput(key_event(SDL_KEYUP, SDLK_LCTRL));
    // After the swap ann is in row 1. The popup has to remember the player it was opened for, as
    // row 0 now holds bob.
    std::swap(bout_list[0], bout_list[1]);
    click(action(kick_row));
    EXPECT_EQ(server_.read_line(), "kick ann") << "though the queue has moved on";
}

TEST_F(PlayerList, TakesTheKeyboardWhenShownAndHearsControlOnlyWhileItHasIt) {
    EXPECT_TRUE(widget("playerlist").isFocused());
    // Row 0 is selected at the start, so the keys lead to 1, 2 and back to 1.
    for (const SDLKey key : {SDLK_DOWN, SDLK_DOWN, SDLK_UP}) {
        press(key);
    }
    EXPECT_EQ(widget<gcn::ListBox>("playerlist").getSelected(), 1);

    gui_root->toggleDisplay(display_id::chat_bar);
    gui_root->pushInput(key_event(SDL_KEYDOWN, SDLK_LCTRL));
    click(player(0));
    EXPECT_FALSE(popup_open()) << "Control went to the chat line";
    EXPECT_TRUE(widget("playerlist").isFocused());
}

TEST_F(PlayerList, LeavesTheClicksOfTheWindowsBehindItToThem) {
    gui_root->hideDisplay(display_id::player_list);
    gui_root->toggleDisplay(display_id::chat_bar);
    const int tab = gui_root->openChatTab("room");
    // Shown again after the chat bar, so the list is the one in front when the tab is clicked.
    gui_root->toggleDisplay(display_id::player_list);

    click("tab" + std::to_string(tab));
    EXPECT_EQ(chat_get_current(), tab);
}

TEST_F(PlayerList, ThePopupStaysInsideTheListAndClosesWithoutActing) {
    // Only the count is raised, which moves the spectator to row 19, the last of 20. The draw lets
    // the list take up the new count before the row is clicked.
    game.num_bouts = 19;
    draw();
    click(player(19), SDL_BUTTON_RIGHT);
    EXPECT_EQ(widget("popup").getY() + widget("popup").getHeight(), 500);
    EXPECT_LE(widget("popup").getX() + widget("popup").getWidth(), 960);

    // Drops earlier messages, so the last check covers only the two ways of closing the popup.
    take_messages();
    click(point{100, 100});
    EXPECT_FALSE(popup_open());

    click(player(0), SDL_BUTTON_RIGHT);
    gui_root->hideDisplay(display_id::player_list);
    gui_root->toggleDisplay(display_id::player_list);
    EXPECT_FALSE(popup_open());
    EXPECT_THAT(take_messages(), testing::IsEmpty());
}

} // namespace
} // namespace zv::test
