// The lines that tell the player what is going on and what to do next. Each is empty when there is nothing
// to say, and is valid as long as a result of tmp_sprintf.
#pragma once

#include <string_view>

namespace zv {

// What the game is waiting for.
std::string_view hint_text();
// What the joint under the mouse is set to do: "HOLDING LEFT KNEE".
std::string_view feedback_text();
// The title and the author of the replay being shown.
std::string_view fight_info_text();
// The belt and the rank of a fighter in a room: "Blue Belt, Rank 12".
std::string_view belt_line(int fighter);

} // namespace zv
