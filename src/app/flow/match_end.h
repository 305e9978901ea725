#pragma once

namespace zv {

// The sound and the banner of a match that has reached its result.
void on_match_end();

// Announces the result, and turns the camera to the fighter whom it concerns.
void game_end_zoom();

} // namespace zv
