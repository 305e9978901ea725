#pragma once

namespace zv::bench {

// The least GL that shows the fighters as the fixed path does: every shape's shadow, every shape lit, and
// every shape's rim light, with the state set once for each of the three passes.
void draw_bare_shapes();

} // namespace zv::bench
