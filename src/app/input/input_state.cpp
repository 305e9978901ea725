/*
 * Keeps the state of the camera drag and of hover picking, and ties each change to its side effect
 * on the input grab or the camera keys.
 */
#include "app/input/input_state.h"

#include "app/window/video.h"
#include "scene/camera/controls.h"

namespace zv {

namespace {

bool hover_pick = true;
bool camera_dragging = false;

void switch_hover_pick(bool on) {
    // Repeating the current setting does nothing, so it does not interrupt a held camera key.
    if (hover_pick != on) {
        hover_pick = on;
        camera_key_bits = 0;
    }
}

} // namespace

bool camera_drag_active() {
    return camera_dragging;
}

void begin_camera_drag() {
    camera_dragging = true;
    grab_input();
}

void end_camera_drag() {
    if (camera_dragging) {
        camera_dragging = false;
        release_input();
    }
}

bool hover_pick_enabled() {
    return hover_pick;
}

void enable_hover_pick() {
    switch_hover_pick(true);
}

void disable_hover_pick() {
    switch_hover_pick(false);
}

} // namespace zv
