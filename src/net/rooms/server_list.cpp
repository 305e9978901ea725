/*
 * Fills the list of rooms from the master server on one thread while the main thread reads it.
 * Each received line changes current_, the room being built, which only the fetching thread
 * touches; write_current copies it to its slot. Readers get rooms through the slots and rows
 * through order_, an array of slot numbers that is replaced as a whole. Where locks nest,
 * sort_mutex_ is taken first, then a slot's mutex or order_mutex_.
 */
#include "net/rooms/server_list.h"

#include "base/checks.h"
#include "base/text/strings.h"
#include "net/connection/network.h"
#include "net/rooms/browse_lines.h"
#include "net/rooms/buddies.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace zv {
namespace {

constexpr std::chrono::milliseconds cancel_check_interval{50};

// A master that never hangs up, silent or not, must not block every later refresh.
constexpr std::chrono::seconds refresh_limit{30};

void read_master(Network& master, ServerList& list, const cancel_check& cancelled) {
    const auto deadline = std::chrono::steady_clock::now() + refresh_limit;
    while (master.is_connected() && std::chrono::steady_clock::now() < deadline &&
           !(cancelled && cancelled())) {
        if (const auto message = master.net_fetch_buf()) {
            parse_browse_line(list, message->text());
        } else {
            // Waits at most 50 ms for data, so that a cancelled refresh is noticed soon even when
            // the master is silent.
            master.readable(cancel_check_interval);
        }
    }
}

// For 3 rooms this gives 0, 1, 2 and then no_room up to the end. The number must not exceed
// max_rooms.
room_order arrival_order(std::size_t rooms) {
    room_order order;
    order.fill(no_room);
    std::iota(order.begin(), order.begin() + rooms, 0);
    return order;
}

} // namespace

void ServerSlot::write(const server_info& room) {
    const std::scoped_lock lock(mutex_);
    written_ = room;
    dirty_ = true;
}

const server_info& ServerSlot::read() {
    // If a write holds the lock, dirty_ stays set and a later read picks up the new record. Only
    // the main thread touches published_, so the returned reference needs no lock, but its
    // contents may change with the next read of this slot.
    if (const std::unique_lock lock(mutex_, std::try_to_lock); lock && dirty_) {
        published_ = written_;
        dirty_ = false;
    }
    return published_;
}

server_info ServerSlot::latest() {
    const std::scoped_lock lock(mutex_);
    return written_;
}

ServerList::ServerList() {
    // order_ has no initial value of its own, so it must be filled before anyone asks for a row.
    publish_order(0);
}

bool ServerList::fetch(std::string_view master_address, const cancel_check& cancelled) {
    // The rows go blank at once, while count_ and the slots keep the last refresh. They also keep
    // it when the connection fails.
    publish_order(0);

    // Until the master answers, the rooms of the last refresh stay where the console can list them.
    Network master;
    if (!master.init(master_address, cancelled)) {
        return false;
    }
    count_ = 0;
    // With slot at no_room, lines that come before the first next_server are not written anywhere.
    current_ = {};
    fetching_ = true;
    read_master(master, *this, cancelled);
    // The last room has no next_server after it, so what its final lines changed is written here.
    write_current();
    publish_order(count_);
    fetching_ = false;
    return true;
}

const server_info* ServerList::room_in_row(int row) {
    // count_ can already include a room that the stored order does not. With 6 rooms counted but 5
    // ordered, row 5 holds no_room and the result is null.
    const int slot = is_index(row, count()) ? copy_order()[row] : no_room;
    if (slot == no_room) {
        return nullptr;
    }
    const server_info& room = read(slot);
    // A slot whose first record could not be copied yet still has no_room as its number, and
    // counts as having no room.
    return room.slot == slot ? &room : nullptr;
}

room_order ServerList::copy_order() {
    const std::scoped_lock lock(order_mutex_);
    return order_;
}

void ServerList::set_sort(room_column column, sort_direction direction) {
    {
        const std::scoped_lock lock(sort_mutex_);
        sort_column_ = column;
        sort_direction_ = direction;
    }
    sort();
}

void ServerList::toggle_sort(room_column column) {
    const bool ascending = sort_direction_ == sort_direction::ascending;
    // The direction flips even when the column changes: from ascending by name, choosing users
    // gives descending by users.
    set_sort(column, ascending ? sort_direction::descending : sort_direction::ascending);
}

void ServerList::next_server() {
    // Writes out the finished room first, since set_rules, set_users and set_clients change only
    // current_.
    write_current();
    current_ = {};
    // Once 256 rooms are in, current_ keeps no_room and write_current ignores the lines of further
    // rooms.
    if (count_ < max_rooms) {
        current_.slot = count_;
        // The slot is filled before count_ rises, so a reader that goes by count() does not meet a
        // slot this refresh has yet to write.
        write_current();
        ++count_;
    }
}

void ServerList::set_server(std::optional<std::string_view> address, std::optional<std::string_view> name) {
    if (address) {
        current_.address = *address;
    }
    if (name) {
        current_.name = *name;
    }
    current_.has_server_line = true;
    write_current();
}

void ServerList::set_rules(const game_rules& rules) {
    current_.rules = rules;
}

void ServerList::set_users(int users, std::optional<int> max_users, std::optional<int> extra) {
    current_.users = users;
    current_.max_users = max_users.value_or(current_.max_users);
    current_.extra = extra.value_or(current_.extra);
    sort();
}

void ServerList::set_clients(std::string_view names) {
    current_.players = {};
    current_.buddies_present = 0;
    int index = 0;
    for (const std::string_view name : str_split(str_trim(names), "\t")) {
        set_player(index++, name);
    }
}

void ServerList::set_description(std::string_view description) {
    current_.description = description;
    write_current();
}

void ServerList::set_player(int index, std::string_view name) {
    // Names past the 32nd are dropped, and are not counted as buddies either.
    if (is_index_of(index, current_.players)) {
        current_.players[index] = name;
        current_.buddies_present += buddy_exists(name) ? 1 : 0;
    }
}

void ServerList::write_current() {
    if (current_.slot != no_room) {
        slots_[current_.slot].write(current_);
    }
}

void ServerList::sort() {
    const std::scoped_lock lock(sort_mutex_);
    // The size is taken once because the other thread may raise count_ meanwhile. Sorting copies
    // keeps the keys from changing between comparisons.
    std::vector<server_info> rooms(count());
    std::ranges::transform(std::span(slots_).first(rooms.size()), rooms.begin(), &ServerSlot::latest);

    room_order order = arrival_order(rooms.size());
    // Stable, so equal rooms keep arrival order: users 2, 5, 5 sorted descending give slots 1, 2,
    // 0.
    std::ranges::stable_sort(std::span(order).first(rooms.size()), [&](int a, int b) {
        return room_sorts_before(rooms[a], rooms[b], sort_column_, sort_direction_);
    });
    store_order(order);
}

void ServerList::publish_order(int rooms) {
    const std::scoped_lock lock(sort_mutex_);
    store_order(arrival_order(rooms));
}

void ServerList::store_order(const room_order& order) {
    const std::scoped_lock lock(order_mutex_);
    order_ = order;
}

} // namespace zv
