#include "gui/windows/online/multiplayer.h"

#include "app/console/online_commands.h"
#include "app/screens/screen_state.h"
#include "base/format.h"
#include "base/text/utf16.h"
#include "net/rooms/browser.h"
#include "net/rooms/server_list.h"

#include <algorithm>
#include <array>

namespace zv {

namespace {

constexpr int window_y = 10;
constexpr int headings_y = 10;
const gcn::Rectangle rooms_area(0, 40, 600, 380);
const gcn::Rectangle players_area(610, 40, 180, 380);
constexpr int buttons_y = 432;
constexpr int button_width = 90;
constexpr int column_gap = 2;

constexpr int most_players_shown = 16;
constexpr int first_selected_row = 1;
constexpr std::size_t longest_description = 30;
constexpr std::size_t longest_mod_name = 18;

// One column of the room table. Its text stays valid until the next is asked for.
struct table_column {
    const char* heading;
    room_column key;
    int x;
    int end;
    std::string_view (*text)(const server_info& room);
};

constexpr std::array<table_column, 5> columns{{
    {"#+", room_column::slot, 0, 44,
     [](const server_info& room) { return std::string_view(tmp_sprintf("#%i", room.slot + 1)); }},
    {"Desc", room_column::description, 44, 250,
     [](const server_info& room) { return cut_utf8(room.description, longest_description); }},
    {"Room", room_column::name, 250, 380, [](const server_info& room) { return room.name.view(); }},
    {"Mod", room_column::mod, 380, 520,
     [](const server_info& room) { return cut_utf8(room.rules.mod, longest_mod_name); }},
    {"Players", room_column::users, 520, 600,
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

const server_info* MultiplayerListModel::getRoom(int row) {
    return row >= 0 && row < getNumberOfElements() ? get_server_list().room_in_row(row) : nullptr;
}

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
        for (const table_column& column : columns) {
            const int x = column.x + text_inset;
            font().drawFitted(graphics, column.text(*room), x, y, column.end - column_gap - x);
        }
    }
}

Multiplayer::Multiplayer(Desktop& desktop)
    : Display(desktop, display_style::light, "Multiplayer"),
      roomList_(make<ZVMultiListBox>(rooms_, textFont())), players_(roomList_, rooms_) {
    for (const table_column& column : columns) {
        const auto sort = [key = column.key] { get_server_list().toggle_sort(key); };
        FlatButton& heading =
            addButton({column.heading, column.heading, sort}, textFont(), column.x, headings_y);
        heading.setAlignment(gcn::Graphics::LEFT);
        heading.setWidth(column.end - column.x - (&column == &columns.back() ? 0 : column_gap));
        heading.setFocusable(false);
    }

    roomList_.setEnterHandler([this] { connect(); });
    onAction(roomList_, "multiplayer", [this] {
        if (roomList_.doubleClicked()) {
            connect();
        }
    });
    addScrollArea(roomList_, rooms_area);

    auto& player_list = make<ZVListBox>(players_, textFont());
    player_list.setId("playerlist");
    addScrollArea(player_list, players_area);

    addButtonRow({{"Close", "Close", close_multiplayer},
                  {"Create", "Create", [] { enter_screen_state(screen_state::create_room); }},
                  {"Connect", "Connect", [this] { connect(); }}},
                 titleFont(), players_area.x + players_area.width, buttons_y, button_width);
    fitFrame(dragging::forbidden);
}

void Multiplayer::opened() {
    centreFrame(window_y);
    roomList_.setSelected(-1);
    roomList_.adjustSize();
    roomList_.requestFocus();
}

void Multiplayer::selectFirstRoom() {
    if (isVisible() && roomList_.getSelected() < 0) {
        roomList_.setSelected(first_selected_row);
    }
}

void Multiplayer::joinSelected() {
    if (const server_info* room = rooms_.getRoom(roomList_.getSelected()); room && !room->name.empty()) {
        join_room(std::string(room->name.view()));
    }
}

void Multiplayer::connect() {
    joinSelected();
    close_multiplayer();
}

} // namespace zv
