#pragma once

#include <string_view>

namespace zv {

// Poses player 0 for the shop and hands the scene to a script.
void start_zorvshop_scene(std::string_view script);

// Gives the trails back the lives they had before the shop.
void restore_after_zorvshop();

// Forgets the lives and the colouring of an earlier visit, as the program starts.
void forget_zorvshop_visits();

} // namespace zv
