/*
 * Empties a list, splits a trimmed line into it and counts the names before the first empty one.
 */
#include "game/bouts/spectators.h"

#include "base/text/strings.h"

#include <algorithm>

namespace zv {

int read_spectator_list(spectator_list& list, std::string_view text) {
    list = {};
    split_name_list(str_trim(text), list);
    return static_cast<int>(std::ranges::find_if(list, &name_string::empty) - list.begin());
}

void clear_spectator_lists() {
    spectator_names = {};
}

} // namespace zv
