#pragma once

namespace zv {

// The game's heartbeat: the periodic services, the server's lines, one frame of the match, and its picture.
void frame_step();

} // namespace zv
