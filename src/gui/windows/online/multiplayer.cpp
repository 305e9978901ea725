/*
 * Fills the room browser and ties its two lists together through one shared value, the row
 * selected in the room table. The players' list holds no data of its own: when asked for rows, it
 * looks that selection up in the server list, so a new choice or a refresh shows without being
 * passed on. Opening clears the selection, the per-frame call then picks a room, and a double
 * click or the Connect button joins it by name and closes the window.
 */
#include "gui/windows/online/multiplayer.h"

#include "app/console/online_commands.h"
#include "app/screens/screen_state.h"
#include "base/format.h"
#include "base/text/utf16.h"
#include "gui/theme.h"
#include "net/rooms/browser.h"
#include "net/rooms/server_list.h"

#include <algorithm>
#include <array>

namespace zv {

namespace {

constexpr int window_y = 10;
constexpr int frame_width = 800;
constexpr int frame_height = 600;
// An alpha of 191 out of 255 leaves the frame about three quarters opaque.
const gcn::Color frame_color(255, 255, 255, 191);
constexpr int title_y = 20;
constexpr int headings_y = 60;
const gcn::Rectangle rooms_area(0, 90, 600, 380);
constexpr int room_list_width = 790;
const gcn::Rectangle players_area(610, 90, 180, 380);
constexpr int player_list_height = 600;
const gcn::Color player_list_color(0, 150, 200, 50);
constexpr int buttons_y = 480;
constexpr int button_width = 80;
// The buttons are 80 wide with 20 between them: 519 to 599, 619 to 699, and 719 to 799, just
// inside the frame's 800.
constexpr int close_x = 519;
constexpr int create_x = 619;
constexpr int connect_x = 719;
constexpr int column_gap = 4;

constexpr int most_players_shown = 16;
constexpr int first_selected_row = 1;
constexpr std::size_t longest_description = 30;
constexpr std::size_t longest_mod_name = 18;

// One column of the room table. Its text stays valid until the next is asked for.
struct table_column {
    const char* heading;
    room_column key;
    int x;
    std::string_view (*text)(const server_info& room);
};

// Keep the entries in order of x, since drawRow ends a column 4 short of the next one's x. The
// first runs from 1 to 36, because the second starts at 40.
constexpr std::array<table_column, 5> columns{{
    {"#+", room_column::slot, 1,
     [](const server_info& room) { return std::string_view(tmp_sprintf("#%i", room.slot + 1)); }},
    {"Desc", room_column::description, 40,
     [](const server_info& room) { return first_utf8_characters(room.description, longest_description); }},
    {"Room", room_column::name, 250, [](const server_info& room) { return room.name.view(); }},
    {"Mod", room_column::mod, 380,
     [](const server_info& room) { return first_utf8_characters(room.rules.mod, longest_mod_name); }},
    {"Players", room_column::users, 520,
     [](const server_info& room) {
         return std::string_view(tmp_sprintf("%2i/%2i", room.users, room.max_users));
     }},
}};

} // namespace

int MultiplayerListModel::getNumberOfElements() {
    return get_server_list().count();
}

std::string_view MultiplayerListModel::row(int index) {
    const server_info* room = getRoom(index);
    return room != nullptr ? room->name.view() : std::string_view();
}

// The range is tested first, so that a selection of -1 gives null here instead of reaching the
// server list.
const server_info* MultiplayerListModel::getRoom(int row) {
    return row >= 0 && row < getNumberOfElements() ? get_server_list().room_in_row(row) : nullptr;
}

// Counts the names up to the first empty one: with names in entries 0 to 2 and entry 3 empty, the
// result is 3. The limit is tested before the name, so a full room stops at 16 without reading
// entry 16.
int ServerListModel::getNumberOfElements() {
    const server_info* room = rooms_.getRoom(list_.getSelected());
    int count = 0;
    while (room != nullptr && count < most_players_shown && !room->players[count].empty()) {
        ++count;
    }
    return count;
}

std::string_view ServerListModel::row(int index) {
    const server_info* room = rooms_.getRoom(list_.getSelected());
    return room != nullptr && index >= 0 && index < most_players_shown ? room->players[index].view()
                                                                       : std::string_view();
}

ZVMultiListBox::ZVMultiListBox(MultiplayerListModel& rooms, TrueTypeFont& font)
    : ZVClickListBox(rooms, font), rooms_(rooms) {}

void ZVMultiListBox::drawRow(gcn::Graphics* graphics, int row, int y) {
    drawSelection(graphics, row, y);
    if (const server_info* room = rooms_.getRoom(row)) {
        // A long text stops at the next column rather than run into it.
        for (int index = 0; const table_column& column : columns) {
            const int end = ++index < std::ssize(columns) ? columns[index].x - column_gap : getWidth();
            // The clip area also moves the origin to the cell's corner, which is why the text is
            // drawn at 0, 0.
            graphics->pushClipArea({column.x, y, end - column.x, static_cast<int>(getRowHeight())});
            font().drawString(graphics, std::string(column.text(*room)), 0, 0);
            graphics->popClipArea();
        }
    }
}

// players_ is built from roomList_ and rooms_, so both have to be declared before it in the class.
Multiplayer::Multiplayer(Desktop& desktop)
    : Display(desktop, display_style::light), roomList_(make<ZVMultiListBox>(rooms_, textFont())),
      players_(roomList_, rooms_), playerList_(make<gcn::ListBox>()) {
    frame().setOpaque(true);
    frame().setBaseColor(frame_color);
    frame().setSize(frame_width, frame_height);
    addLabel("Multiplayer", titleFont(), 0, title_y);

    for (const table_column& column : columns) {
        const auto sort = [key = column.key] { get_server_list().toggle_sort(key); };
        addButton({column.heading, column.heading, sort}, textFont(), column.x, headings_y)
            .setBaseColor(gui_color::highlight);
    }

    // A single click gets here too, so the test is what keeps it from connecting.
    onAction(roomList_, "multiplayer", [this] {
        if (roomList_.doubleClicked()) {
            connect();
        }
    });
    roomList_.setBaseColor(gui_color::shadow);
    addScrollArea(roomList_, rooms_area, room_list_width);

    playerList_.setFont(&textFont());
    playerList_.setFrameSize(0);
    playerList_.setBaseColor(player_list_color);
    playerList_.setId("playerlist");
    playerList_.setActionEventId("playerlist");
    addScrollArea(playerList_, players_area, players_area.width);
    playerList_.setHeight(player_list_height);

    const std::pair<button_spec, int> buttons[] = {
        {{"Close", "Close", close_multiplayer}, close_x},
        {{"Create", "Create", [] { enter_screen_state(screen_state::create_room); }}, create_x},
        {{"Connect", "Connect", [this] { connect(); }}, connect_x},
    };
    // In the title's font "Connect" would not fit its width.
    for (const auto& [spec, x] : buttons) {
        gcn::Button& button = addButton(spec, textFont(), x, buttons_y);
        button.setWidth(button_width);
        button.setBaseColor(gui_color::highlight);
    }
}

bool Multiplayer::covers(int x, int y) const {
    return isVisible() && frame().getDimension().isPointInRect(x, y);
}

void Multiplayer::opened() {
    centreFrame(window_y);
    // Without a selection the players' list is empty, and selectFirstRoom is free to choose again.
    roomList_.setSelected(-1);
    roomList_.adjustSize();
    playerList_.setListModel(&players_);
}

void Multiplayer::selectFirstRoom() {
    // A row already chosen is kept, or this per-frame call would undo the user's choice.
    if (isVisible() && roomList_.getSelected() < 0) {
        roomList_.setSelected(first_selected_row);
    }
}

void Multiplayer::joinSelected() {
    if (const server_info* room = rooms_.getRoom(roomList_.getSelected())) {
        join_room(std::string(room->name.view()));
    }
}

// With no room selected nothing is joined, but the window still closes.
void Multiplayer::connect() {
    joinSelected();
    close_multiplayer();
}

} // namespace zv
