// What happens where two geoms touch.
#pragma once

#include "game/physics/engine.h"

namespace zv {

// Collides one space and steps the world. On the way hands grab, blades cut and, in the match, contacts
// become injury, score, disqualification and blood. False when the simulation has blown up: the bodies
// of that space must then be set anew before the next step.
[[nodiscard]] bool step_with_contacts(collision_space space);

} // namespace zv
