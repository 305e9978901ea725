// The highest and the fastest body part, as the altimeter and the speedometer show them.
#pragma once

namespace zv {

// The body part that holds a record, and the record.
struct body_reading {
    double value = 0;
    int player_index = 0;
    int body = 0;
};

// The records of the frame being drawn.
inline body_reading frame_height;
inline body_reading frame_speed_sq;
// The records of the match.
inline body_reading top_height;
inline body_reading top_speed_sq;

// Finds this frame's records among the fighters shown, and raises those of the match.
void measure_bodies();
// Forgets the records of the match.
void clear_match_readouts();

} // namespace zv
