/*
 * Tests the room browser and its dialog for creating a room, with a local peer acting as the
 * lobby. Rooms are written straight into the shared server list, so listing them needs no network.
 * A join shows up as a connection to the peer followed by a line with join in it, and its absence
 * as no connection at all.
 */
#include "gui/windows/online/multiplayer.h"

#include "app/screens/screen_state.h"
#include "base/hosts.h"
#include "gui/gui_fixture.h"
#include "net/account/login.h"
#include "net/rooms/browser.h"
#include "net/rooms/server_list.h"

namespace zv::test {
namespace {

using testing::HasSubstr;

class RoomBrowser : public GuiTest {
protected:
    RoomBrowser() {
        set_logged_in();
        // Sends the game's lobby traffic to the peer, which as a member already exists when this
        // body runs.
        set_host(host_setting::lobby_host, lobby_.address());
    }

    static void add_room(const std::string& name, int users) {
        std::string names;
        for (int user = 0; user < users; ++user) {
            // Builds tab-terminated names from the room's name and a number: 2 users in few give
            // few0 and few1.
            names += name + std::to_string(user) + "\t";
        }
        ServerList& list = get_server_list();
        // Starts the entry that the setters after it fill in, so it must come first.
        list.next_server();
        list.set_server("127.0.0.1:1", name);
        list.set_clients(names);
        list.set_users(users, max_room_players, 0);
        list.set_description("a room");
        // Sorts by slot, so the rows keep the order in which the rooms were added, and tests can
        // address them by number.
        list.set_sort(room_column::slot, sort_direction::ascending);
    }

    void open_with_three_rooms() {
        add_room("few", 2);
        add_room("many", 20);
        add_room("some", 5);
        enter_screen_state(screen_state::multiplayer);
        // Drawing also runs the GUI's logic, which tests here do before they look at the list or
        // click in it.
        draw();
    }

    ZVListBox& rooms() { return widget<ZVListBox>("multiplayer"); }
    gcn::ListModel& players() { return *widget<gcn::ListBox>("playerlist").getListModel(); }

    // Gives an empty string when nobody connects, so a missing join fails the caller's match
    // without waiting for a line.
    std::string room_asked_for() { return lobby_.accept() ? lobby_.await_line("join") : ""; }

    tcp_peer lobby_;
};

TEST_F(RoomBrowser, ShowsThePlayersOfTheSelectedRoomAndSortsByAColumn) {
    open_with_three_rooms();
    EXPECT_EQ(rooms().selectedText(), "many");
    // The room was given 20 names, of which the list shows 16.
    EXPECT_EQ(players().getNumberOfElements(), 16);

    click(row_of("multiplayer", 0));
    EXPECT_EQ(players().getNumberOfElements(), 2);
    EXPECT_EQ(players().getElementAt(1), "few1");

    // Row 0 stays selected while the rooms are reordered, so the selected text tells which room
    // comes first. The first click on Players sorts downwards from 20 users, the second upwards
    // from 2, and Room starts with the last name, some.
    click("Players");
    EXPECT_EQ(rooms().selectedText(), "many");
    click("Players");
    EXPECT_EQ(rooms().selectedText(), "few");
    click("Room");
    EXPECT_EQ(rooms().selectedText(), "some");
}

TEST_F(RoomBrowser, ADescriptionShowsItsFirstThirtyLetters) {
    add_room("one", 1);
    enter_screen_state(screen_state::multiplayer);
    draw();
    const auto shown = [&](int letters) {
        std::string text;
        for (int letter = 0; letter < letters; ++letter) {
            // Two bytes a letter tell letters from bytes. A cut after 30 bytes would show 15
            // letters for 29 and 30 alike, and the last check would find no difference.
            text += "\u0456"; // a narrow letter of two bytes
        }
        get_server_list().set_description(text);
        return draw();
    };
    const screen_picture thirty = shown(30);
    EXPECT_EQ(differing_pixels(thirty, shown(31)), 0);
    EXPECT_GT(differing_pixels(thirty, shown(29)), 0);
}

TEST_F(RoomBrowser, ADoubleClickJoinsTheRoom) {
    open_with_three_rooms();
    // Row 2 is the room added last, some.
    const point last = row_of("multiplayer", 2);
    click(last);
    click(last);
    EXPECT_THAT(room_asked_for(), HasSubstr("some"));
    EXPECT_FALSE(gui_root->isOpen(display_id::multiplayer));
}

TEST_F(RoomBrowser, TheKeyboardNeitherMovesTheSelectionNorJoins) {
    open_with_three_rooms();
    press(SDLK_DOWN);
    press(SDLK_RETURN, '\r');
    draw();
    EXPECT_EQ(rooms().selectedText(), "many");
    EXPECT_TRUE(gui_root->isOpen(display_id::multiplayer));
    // Waits for no time at all, since a connection is not expected here.
    EXPECT_FALSE(lobby_.accept(std::chrono::milliseconds(0)));
}

TEST_F(RoomBrowser, ColumnHeadingsAndButtonsAreInTheGlobalFont) {
    enter_screen_state(screen_state::multiplayer);
    for (const char* id : {"#+", "Desc", "Room", "Mod", "Players", "Close", "Create", "Connect"}) {
        // Compares addresses, so the widget must use the very same font object and not one that
        // merely looks alike.
        EXPECT_EQ(widget(id).getFont(), &gui_root->desktop().fonts().text) << id;
    }
}

TEST_F(RoomBrowser, WithoutARoomConnectOnlyCloses) {
    enter_screen_state(screen_state::multiplayer);
    draw();
    // With no room to join, the button closes the window and the lobby hears nothing.
    click("Connect");
    EXPECT_FALSE(gui_root->isOpen(display_id::multiplayer));
    EXPECT_FALSE(lobby_.accept(std::chrono::milliseconds(0)));
}

TEST_F(RoomBrowser, CreatingARoomJoinsItAndClosesBothWindows) {
    open_with_three_rooms();
    click("Create");
    // Cancelling first shows that the dialog can be opened again afterwards.
    click("cancel");
    click("Create");
    // No field has the focus yet, so this letter must be lost and must not turn up in the room's
    // name.
    type(u"x");
    EXPECT_THAT(text_of("name"), testing::IsEmpty()) << "the field takes the keyboard only when clicked";
    click("name");
    type(u"dojo");
    click(point{middle_of("Room").x, 20}); // on the browser's title, which must not bury the dialog
    click("create");
    EXPECT_THAT(room_asked_for(), HasSubstr("dojo"));
    EXPECT_FALSE(gui_root->isOpen(display_id::create_room));
    EXPECT_FALSE(gui_root->isOpen(display_id::multiplayer));
}

} // namespace
} // namespace zv::test
