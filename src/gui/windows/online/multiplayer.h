#pragma once

#include "gui/widgets/zv_list_box.h"
#include "gui/windows/display.h"
#include "net/rooms/server_info.h"

namespace zv {

// The rooms of the server list, in its sorted order. A row's text is its room's name.
class MultiplayerListModel : public RowModel {
public:
    int getNumberOfElements() override;
    std::string_view row(int index) override;

    // Null when the row has no room, as can happen in the middle of a refresh.
    const server_info* getRoom(int row);
};

// The players of the room that is selected in a room list.
class ServerListModel : public RowModel {
public:
    ServerListModel(const gcn::ListBox& list, MultiplayerListModel& rooms) : list_(list), rooms_(rooms) {}

    int getNumberOfElements() override;
    std::string_view row(int index) override;

private:
    const gcn::ListBox& list_;
    MultiplayerListModel& rooms_;
};

// Draws each room as a row of columns.
class ZVMultiListBox : public ZVClickListBox {
public:
    ZVMultiListBox(MultiplayerListModel& rooms, TrueTypeFont& font);

private:
    void drawRow(gcn::Graphics* graphics, int row, int y) override;

    MultiplayerListModel& rooms_;
};

// The room browser: a table of rooms that sorts by its columns, and the selected room's players.
class Multiplayer : public Display {
public:
    explicit Multiplayer(Desktop& desktop);

    // Called every frame, so that a room is selected as soon as there is one.
    void selectFirstRoom();
    bool covers(int x, int y) const override;

private:
    void opened() override;
    void joinSelected();
    void connect();

    MultiplayerListModel rooms_;
    ZVMultiListBox& roomList_;
    ServerListModel players_;
    gcn::ListBox& playerList_;
};

} // namespace zv
