// One frame of the world as POV-Ray text.
#pragma once

#include <string>

namespace zv {

// A macro call each for the camera, the blood drops, the joints, the bodies, the objects and the impacts.
std::string pov_write_frame();

} // namespace zv
