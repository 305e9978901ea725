/*
 * Runs the recorder as a small state machine over camera_key_state and the stored keyframes.
 * Arming clears the keyframes, the next rewind starts the recording, and the rewind after that
 * builds the path and plays it. Keyframes saved by hand reach playback through the same rewind
 * handler. camera_smart_update reads the state to decide whether the recorded path or the camera
 * mode places the view.
 */
#include "scene/camera/recorder.h"

#include "base/message_log.h"
#include "game/files/camera_track.h"
#include "game/state/world_state.h"
#include "scene/camera/controls.h"

namespace zv {

namespace {

constexpr int frames_between_keyframes = 10;

void store_view(int frame) {
    camera_keyframe_store(frame, camera_get_target(), camera_get_eye());
}

void start_playback() {
    camera_key_state = recorder_state::playing;
    // Whatever mode was active is given up, so the default camera takes over when the playback
    // ends.
    camera_state.mode = camera_mode::follow;
}

} // namespace

const char* keyframe_state_text() {
    switch (camera_key_state) {
    case recorder_state::armed:
        return "recording will start next rewind";
    case recorder_state::recording:
        return "recording camera movements";
    case recorder_state::playing:
        return "playing camera movements";
    case recorder_state::off:
        break;
    }
    return "free-cam disabled";
}

void recorder_toggle_playback() {
    if (camera_key_state == recorder_state::playing) {
        recorder_end_playback();
    } else {
        start_playback();
    }
    show_system_message(keyframe_state_text());
}

void recorder_arm() {
    camera_keyframes_clear();
    camera_key_state = recorder_state::armed;
    show_system_message(keyframe_state_text());
    show_system_message("keyframes cleared!");
}

void recorder_save_keyframe() {
    // The first keyframe is stored for frame 0 as well, so the path has a beginning: saving first
    // at frame 37 stores the same view for 0 and 37.
    if (!camera_has_keyframes()) {
        store_view(0);
    }
    store_view(world.match_frame);
    show_system_message("keyframe saved!");
}

void recorder_clear() {
    camera_keyframes_clear();
    camera_key_state = recorder_state::off;
    if (camera_is_free()) {
        camera_look_at(camera_get_target());
    }
    show_system_message("keyframes cleared!");
}

void recorder_end_playback() {
    if (camera_key_state == recorder_state::playing) {
        camera_key_state = recorder_state::off;
    }
}

void recorder_on_rewind() {
    if (camera_key_state == recorder_state::armed) {
        camera_key_state = recorder_state::recording;
        show_system_message("recording has started");
    } else if (camera_key_state == recorder_state::recording) {
        camera_keyframes_build();
        start_playback();
        show_system_message("recording is complete");
    } else if (!camera_has_keyframes()) {
        // With nothing to play, a playback is switched off here too.
        camera_key_state = recorder_state::off;
    } else {
        // Rebuilt at each such rewind, so keyframes saved since the last one are taken in. A
        // recorder that is already playing goes on without a message.
        camera_keyframes_build();
        if (camera_key_state == recorder_state::off) {
            start_playback();
            show_system_message("viewing with keyframes");
        }
    }
}

void recorder_on_frame() {
    if (camera_key_state == recorder_state::recording && world.match_frame % frames_between_keyframes == 0) {
        store_view(world.match_frame);
    }
}

} // namespace zv
