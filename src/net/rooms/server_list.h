#pragma once

#include "net/rooms/server_info.h"
#include "platform/socket.h"
#include "platform/threads.h"

#include <array>
#include <atomic>
#include <optional>
#include <string_view>

namespace zv {

inline constexpr int max_rooms = 256;

// Slot numbers, row by row; no_room after the last.
using room_order = std::array<int, max_rooms>;

// One room, kept twice so that the main thread never waits for the refresh.
class ServerSlot {
public:
    void write(const server_info& room);

    // Main thread: the newest record, or the one before while a write is going on.
    const server_info& read();

    // Any thread: the newest record, waiting for a write to end.
    server_info latest();

private:
    sys_mutex mutex_;
    server_info written_;
    bool dirty_ = false;
    server_info published_;
};

// The rooms that the master server knows. A worker thread refreshes it while the main thread reads.
class ServerList {
public:
    ServerList();

    // One refresh, on the calling thread; false when the master cannot be reached.
    bool fetch(std::string_view master_address, const cancel_check& cancelled = {});

    bool is_fetching() const { return fetching_; }

    // Rooms received so far.
    int count() const { return count_; }

    // Main thread: the room in a slot below count().
    const server_info& read(int slot) { return slots_[slot].read(); }

    // Main thread: the room shown in a row of the sorted list; null when the row has none.
    const server_info* room_in_row(int row);

    room_order copy_order();
    void set_sort(room_column column, sort_direction direction);

    // Main thread: sorts by the column, in the direction opposite to the last one.
    void toggle_sort(room_column column);

    // What the master's lines do, on the thread that fetches.
    void next_server();
    // What the line leaves out, the room keeps.
    void set_server(std::optional<std::string_view> address, std::optional<std::string_view> name);
    void set_rules(const game_rules& rules);
    void set_users(int users, std::optional<int> max_users, std::optional<int> extra);
    void set_clients(std::string_view names);
    void set_description(std::string_view description);

private:
    void set_player(int index, std::string_view name);
    void write_current();
    void sort();
    void publish_order(int rooms);
    void store_order(const room_order& order);

    std::array<ServerSlot, max_rooms> slots_;
    std::atomic<int> count_ = 0;
    std::atomic<bool> fetching_ = false;
    server_info current_;

    // Held only for a copy, so that drawing the list never waits for a sort.
    sys_mutex order_mutex_;
    room_order order_;

    // Both threads sort. Each holds this until its order is stored, so an older one never replaces a newer.
    sys_mutex sort_mutex_;
    room_column sort_column_ = room_column::slot;
    sort_direction sort_direction_ = sort_direction::ascending;
};

} // namespace zv
