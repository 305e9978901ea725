// The floor of the figures that are measured against the physics engine.
#pragma once

#include <chrono>

namespace zv::bench {

using steady_clock = std::chrono::steady_clock;
using seconds = std::chrono::duration<double>;

// Every call of dWorldStep adds its time to this.
inline seconds time_in_engine;

} // namespace zv::bench
