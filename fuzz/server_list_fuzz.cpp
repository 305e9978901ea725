/*
 * Fills a server list from the input's lines, then sorts it by three columns in turn.
 */
#include "fuzz/fuzz_target.h"

#include "base/files.h"
#include "net/rooms/browse_lines.h"
#include "net/rooms/server_list.h"

namespace zv::test {

void fuzz(std::string_view input) {
    const auto list = std::make_unique<ServerList>();
    while (const auto line = take_line(input)) {
        parse_browse_line(*list, *line);
    }
    for (const room_column column : {room_column::name, room_column::mod, room_column::users}) {
        list->toggle_sort(column);
        // Asks for the last row after each sort; for an empty list that is row -1.
        list->room_in_row(list->count() - 1);
    }
}

} // namespace zv::test
