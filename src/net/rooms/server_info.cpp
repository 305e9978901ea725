/*
 * Decides which of two rooms is listed first. For the mod column the rooms are grouped before
 * their names are compared, and the direction applies only within a group.
 */
#include "net/rooms/server_info.h"

#include "base/text/strings.h"

namespace zv {
namespace {

// Rooms with a mod of their own come first, whatever the direction.
enum class mod_group { named, classic, none };

// The enum's order is the listing order: a named mod comes before the classic one, and that before
// none.
mod_group group_of(const server_info& room) {
    if (room.rules.mod.empty()) {
        return mod_group::none;
    }
    return equal_ignoring_case(room.rules.mod, classic_mod) ? mod_group::classic : mod_group::named;
}

bool key_is_less(const server_info& a, const server_info& b, room_column column) {
    switch (column) {
    case room_column::description:
        return less_ignoring_case(a.description, b.description);
    case room_column::mod:
        return less_ignoring_case(a.rules.mod, b.rules.mod);
    case room_column::users:
        return a.users < b.users;
    case room_column::name:
        return less_ignoring_case(a.name, b.name);
    case room_column::slot:
        break;
    }
    return a.slot < b.slot;
}

} // namespace

bool room_sorts_before(const server_info& a, const server_info& b, room_column column,
                       sort_direction direction) {
    if (column == room_column::mod && group_of(a) != group_of(b)) {
        return group_of(a) < group_of(b);
    }
    // Descending swaps the arguments instead of negating the result. Two rooms with 3 users each
    // are then still "not before" each other, as a sort requires.
    return direction == sort_direction::ascending ? key_is_less(a, b, column) : key_is_less(b, a, column);
}

} // namespace zv
