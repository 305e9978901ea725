// Choosing a camera mode.
#include "scene/camera/controls.h"

#include "base/message_log.h"
#include "scene/camera/recorder.h"

namespace zv {

namespace {

constexpr float head_field_of_view = 90;

// Playback has to end here, because camera_smart_update looks at the recorder before the mode and
// would go on showing the recorded path.
void switch_mode(camera_mode mode, float fov, std::string_view message) {
    camera_state.mode = mode;
    recorder_end_playback();
    apply_fov(fov);
    show_system_message(message);
}

} // namespace

// start_playback sets the follow mode itself, so choosing the default camera during a playback
// started that way changes nothing and the playback goes on.
void camera_select_default() {
    if (camera_state.mode != camera_mode::follow) {
        camera_face_target();
        switch_mode(camera_mode::follow, default_field_of_view, "Default Camera enabled");
        camera_smart_update(default_camera_smoothing);
    }
}

void camera_select_free() {
    if (camera_state.mode != camera_mode::free) {
        // The target is read and faced before the switch, so the new mode begins from the outgoing
        // view.
        camera_look_at(camera_get_target());
        switch_mode(camera_mode::free, default_field_of_view,
                    "Free Camera enabled, use W/S/A/D/Q/E + SHIFT to control");
    }
}

void camera_select_orbital() {
    // The two toggling branches below bypass switch_mode, so playback is ended here for them. They
    // also show no message and leave the angles, distance and field of view alone.
    recorder_end_playback();
    if (camera_state.mode == camera_mode::orbital) {
        camera_state.mode = camera_mode::orbital_with_cross;
    } else if (camera_state.mode == camera_mode::orbital_with_cross) {
        camera_state.mode = camera_mode::orbital;
    } else {
        camera_look_at(camera_get_target());
        switch_mode(camera_mode::orbital, default_field_of_view,
                    "Free Orbital Camera enabled, use W/S/A/D/Q/E + SHIFT to control");
    }
}

void camera_select_zorv() {
    if (camera_state.mode != camera_mode::zorv_head) {
        switch_mode(camera_mode::zorv_head, head_field_of_view, "Zorv Camera enabled");
    }
}

void camera_select_uke() {
    if (camera_state.mode != camera_mode::uke_head) {
        switch_mode(camera_mode::uke_head, head_field_of_view, "Uke Camera enabled");
    }
}

bool camera_is_free() {
    const camera_mode mode = camera_state.mode;
    return mode == camera_mode::free || mode == camera_mode::orbital ||
           mode == camera_mode::orbital_with_cross;
}

// Unlike camera_select_default, this shows no message, does not update the view and leaves a
// running playback alone.
void camera_use_default_mode() {
    camera_state.mode = camera_mode::follow;
    apply_fov(default_field_of_view);
}

} // namespace zv
