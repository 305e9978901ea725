// The world as calls of the POV-Ray macros in "glossy.inc".
#pragma once

#include <string>

namespace zv {

// Writes the present frame as a scene. A failure is reported on standard error.
bool pov_write_scene(const std::string& path);

// Ctrl+F7: starts or finishes raytrace/animation.pov and tells the player.
void pov_toggle_animation();
// After each displayed frame: appends it to the animation, if one is being recorded.
void pov_record_frame();
// Ends the animation, if one is being recorded.
void pov_close_animation();

} // namespace zv
