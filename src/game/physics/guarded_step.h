// Stepping an ODE world so that a failed assertion in its solver does not end the process.
//
// Masses and sizes that are each fine on their own can add up to equations that the solver gives up on
// halfway through a step. No check beforehand can tell, so the step is left at that point instead.
#pragma once

#include <ode/common.h>

namespace zv {

// Gives a new world what guarded_step needs, and enough memory that a step does not allocate.
void prepare_guarded_steps(dWorldID stepped);

// False when the solver gave up. The bodies' states then mean nothing, but the world can be used on.
[[nodiscard]] bool guarded_step(dWorldID stepped, double seconds);

} // namespace zv
