// Records the camera's path during a replay and plays it back.
#pragma once

namespace zv {

enum class recorder_state { off = 0, armed = 1, recording = 2, playing = 3 };

inline recorder_state camera_key_state = recorder_state::off;

// What the recorder is doing, for the message log.
const char* keyframe_state_text();

// Key 5: starts or ends the playback.
void recorder_toggle_playback();
// Key I: forgets the keyframes and records from the next rewind on.
void recorder_arm();
// Key K: makes the present view a keyframe of the present frame.
void recorder_save_keyframe();
// Shift+K: forgets the keyframes and turns the recorder off.
void recorder_clear();
// Hands the camera back to the player if it was being played back.
void recorder_end_playback();

// At a rewind: an armed recorder starts, a recording is completed, and existing keyframes are played.
void recorder_on_rewind();
// After each frame step: while recording, keeps the view of every tenth match frame.
void recorder_on_frame();

} // namespace zv
